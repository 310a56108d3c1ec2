/*
 * Runs one engine tick per call while the window is in front, and otherwise pauses the engine and
 * waits for window events.
 */
#include "platform/engine/windowed_loop.h"

#include "platform/engine/engine.h"

namespace engine {

// The first frame is timed from construction; now_ is declared before lastFrameAt_, so it is ready
// to be called.
WindowedLoop::WindowedLoop(Engine& engine, FrameHost& host, SteadySeconds now)
    : engine_(engine), host_(host), now_(std::move(now)), lastFrameAt_(now_()) {}

bool WindowedLoop::RunOnce() {
  if (!host_.inForeground()) {
    engine_.SetApplicationPaused(true);
    host_.WaitForEvents();
    return false;
  }
  const double now = now_();
  if (engine_.applicationPaused()) {
    engine_.SetApplicationPaused(false);
    lastFrameAt_ = now;  // the time away is not the game's
  }
  const double elapsed = now - lastFrameAt_;
  lastFrameAt_ = now;
  engine_.Tick(elapsed);
  host_.Present();
  return true;
}

}  // namespace engine
