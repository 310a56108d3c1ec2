#pragma once

#include <chrono>

#include "platform/engine/windowed_loop.h"

namespace engine {
class SdlEventPump;
class Window;
}  // namespace engine

namespace app {

// The desktop window as the played loop sees it: in front while SDL's window events say so,
// sleeping on SDL's event queue while it is not, and showing frames at the display's refresh.
class WindowHost final : public engine::FrameHost {
 public:
  WindowHost(engine::Window& window, engine::SdlEventPump& events);

  bool inForeground() const override;
  void WaitForEvents() override;
  // Swaps the buffers. A swap that came back well inside one refresh did not wait for the
  // display (no vsync, or a virtual display that claims it and never waits): the rest of the
  // refresh is slept away instead of spinning the processor.
  void Present() override;

 private:
  using Clock = std::chrono::steady_clock;

  engine::Window& window_;
  engine::SdlEventPump& events_;
  Clock::time_point lastPresent_ = Clock::now();
};

}  // namespace app
