/*
 * Sums frame deltas, waits out the delay, then either runs one pass to completion or folds the
 * time into alternating passes.
 */
#include "platform/tween/tween_clock.h"

#include <algorithm>
#include <cmath>

namespace engine {

TweenStep TweenClock::Advance(float deltaSeconds) {
  elapsed_ += std::max(deltaSeconds, 0.0f);
  TweenStep step;
  if (elapsed_ + kEndTolerance < timing_.delay) return step;
  step.started = !started_;
  started_ = true;
  step.playing = true;

  const double played = elapsed_ - timing_.delay;
  if (!timing_.yoyoForever) {
    if (played + kEndTolerance >= timing_.duration) {
      step.progress = 1.0f;
      step.completed = true;
      return step;
    }
    step.progress = Evaluate(timing_.ease, static_cast<float>(played / timing_.duration));
    return step;
  }
  // A zero duration would divide by zero below, so the loop rests at the end value.
  if (timing_.duration <= 0) {
    step.progress = 1.0f;
    return step;
  }
  // Even passes run forth, odd passes back; going back replays the eased curve in reverse.
  const double passes = played / timing_.duration;
  // With a duration of 2 and 7 seconds played, passes is 3.5: pass 3 is odd and runs back.
  const double pass = std::floor(passes);
  const float within = static_cast<float>(passes - pass);
  const bool back = std::fmod(pass, 2.0) >= 1.0;
  step.progress = Evaluate(timing_.ease, back ? 1.0f - within : within);
  return step;
}

}  // namespace engine
