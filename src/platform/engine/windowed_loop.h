#pragma once

#include <functional>

namespace engine {

class Engine;

// What a played loop needs of the window it runs in.
class FrameHost {
 public:
  virtual ~FrameHost() = default;
  // The player can see and touch the game: the window has the focus and is not minimised.
  [[nodiscard]] virtual bool inForeground() const = 0;
  // Blocks until the window or the system has news (the focus is back, a close request),
  // taking it in; the loop calls it instead of drawing while the game is in the background.
  virtual void WaitForEvents() = 0;
  // Shows the frame just drawn, at the pace of the display's refresh.
  virtual void Present() = 0;
};

// Plays the engine in real time in a window. Each frame lasts what the wall clock says since
// the last one (the engine caps a stall at one second). While the window is in the background
// no frame runs: the engine hears it is paused (the sound goes quiet), nothing is simulated or
// drawn, and the loop sleeps on the window's events. On return the clock starts again from
// that moment, so the game resumes where it stood rather than leaping by the time spent away.
class WindowedLoop {
 public:
  // Seconds from a steady clock (one that never goes back).
  using SteadySeconds = std::function<double()>;

  WindowedLoop(Engine& engine, FrameHost& host, SteadySeconds now);

  // Plays and shows one frame when the window is in front (true), else waits for the window's
  // next event (false).
  bool RunOnce();

 private:
  Engine& engine_;
  FrameHost& host_;
  SteadySeconds now_;
  double lastFrameAt_;
};

}  // namespace engine
