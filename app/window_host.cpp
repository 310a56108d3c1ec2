#include "window_host.h"

#include <thread>

#include "platform/input/sdl_event_pump.h"
#include "platform/render/window.h"

namespace app {
namespace {

// A swap back within this share of a refresh did not wait for it; a real wait comes back near
// the whole refresh, give or take the scheduler's jitter.
constexpr double kShortestWaitedSwap = 0.85;

}  // namespace

WindowHost::WindowHost(engine::Window& window, engine::SdlEventPump& events)
    : window_(window), events_(events) {}

bool WindowHost::inForeground() const {
  return events_.inForeground();
}

void WindowHost::WaitForEvents() {
  events_.WaitForEvents();
  lastPresent_ = Clock::now();
}

void WindowHost::Present() {
  window_.SwapBuffers();
  const auto refresh = std::chrono::duration<double>(1.0 / window_.refreshRate());
  const auto since = Clock::now() - lastPresent_;
  if (since < refresh * kShortestWaitedSwap) {
    std::this_thread::sleep_for(refresh - since);
  }
  lastPresent_ = Clock::now();
}

}  // namespace app
