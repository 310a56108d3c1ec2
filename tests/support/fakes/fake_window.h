#pragma once

#include "platform/engine/windowed_loop.h"

namespace test_support {

// A window a test moves to the back and the front, with the clock the played loop reads; each
// wait on it lets the time pass that the player spends away.
class FakeWindow final : public engine::FrameHost {
 public:
  bool inForeground() const override { return foreground; }
  void WaitForEvents() override {
    ++waits;
    now += secondsPerWait;
  }
  void Present() override { ++presented; }

  // The loop's clock.
  [[nodiscard]] engine::WindowedLoop::SteadySeconds Clock() {
    return [this] { return now; };
  }

  bool foreground = true;
  double now = 100.0;
  double secondsPerWait = 600.0;
  int waits = 0;
  int presented = 0;
};

}  // namespace test_support
