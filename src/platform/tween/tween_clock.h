#pragma once

#include "platform/tween/easing.h"

namespace engine {

// When and how a tween runs, independent of what it animates.
struct TweenTiming {
  float duration = 0;  // seconds of one pass; 0 jumps to the end
  float delay = 0;     // seconds before the start values are taken
  Ease ease = kDefaultEase;
  bool yoyoForever = false;  // forth and back without end; never completes
};

// What one advance of the clock did.
struct TweenStep {
  bool started = false;    // the delay ran out during this advance: take the start values now
  bool playing = false;    // past the delay; `progress` is meaningful
  float progress = 0;      // eased, 0 at the start value and 1 at the end value
  bool completed = false;  // the last pass ended; progress is exactly 1
};

// Accumulates time in double precision so that frame steps summing to the duration land on
// the end, not a hair before it.
class TweenClock {
 public:
  explicit TweenClock(const TweenTiming& timing) : timing_(timing) {}

  TweenStep Advance(float deltaSeconds);
  const TweenTiming& timing() const { return timing_; }
  // Settings may change until the first advance (a delay or an ease chained on creation).
  TweenTiming& timing() { return timing_; }

 private:
  static constexpr double kEndTolerance = 1e-5;  // seconds

  TweenTiming timing_;
  double elapsed_ = 0;  // including the delay
  bool started_ = false;
};

}  // namespace engine
