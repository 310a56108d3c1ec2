#include "combat/time_warp.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/time.h"

namespace game {
namespace {

// Ends computed from sums of 1/60 s frames must not miss their frame by a rounding error.
constexpr double kTimeEpsilon = 1e-7;

engine::Time& Clock() {
  return engine::Engine::Current().time();
}

float SmoothStep(float share) {
  const float t = std::clamp(share, 0.0f, 1.0f);
  return t * t * (3 - 2 * t);
}

}  // namespace

void TimeWarp::HitStop(bool killed) {
  Instance().Freeze(killed ? kKillSeconds : kHitSeconds);
}

bool TimeWarp::Take() {
  const float scale = Clock().timeScale();
  if (warping_ && scale == written_) return true;
  if (scale <= 0) return false;  // paused, by us or over us: a blow never un-pauses the game
  warping_ = true;
  restoreTo_ = scale;
  freezeEndsAt_ = kNever;
  slowStartedAt_ = kNever;
  return true;
}

void TimeWarp::Freeze(float seconds) {
  if (!Take()) return;
  const double now = Clock().unscaledTimeSeconds();
  freezeEndsAt_ = std::max(freezeEndsAt_, now + seconds);
  Write(WantedScale(now));
}

void TimeWarp::SlowDown(float scale, float holdSeconds, float easeSeconds) {
  if (!Take()) return;
  const double now = Clock().unscaledTimeSeconds();
  slowStartedAt_ = now;
  slowScale_ = scale;
  slowHold_ = holdSeconds;
  slowEase_ = easeSeconds;
  Write(WantedScale(now));
}

float TimeWarp::WantedScale(double now) const {
  float scale = restoreTo_;
  if (now + kTimeEpsilon < freezeEndsAt_) scale = std::min(scale, kFreezeScale);
  const double slowFor = now - slowStartedAt_;
  if (slowFor + kTimeEpsilon < slowHold_ + slowEase_) {
    const float easedBack =
        slowEase_ > 0 ? SmoothStep(static_cast<float>((slowFor - slowHold_) / slowEase_)) : 1.0f;
    scale = std::min(scale, slowScale_ + (restoreTo_ - slowScale_) * easedBack);
  }
  return scale;
}

bool TimeWarp::Over(double now) const {
  return now + kTimeEpsilon >= freezeEndsAt_ &&
         now - slowStartedAt_ + kTimeEpsilon >= slowHold_ + slowEase_;
}

void TimeWarp::Write(float scale) {
  written_ = scale;
  Clock().SetTimeScale(scale);
}

void TimeWarp::Update() {
  if (!warping_) return;
  engine::Time& clock = Clock();
  if (clock.timeScale() != written_) {
    // Paused over us: the pause may hand our scale back. Any other value is someone else's.
    if (clock.timeScale() > 0) warping_ = false;
    return;
  }
  const double now = clock.unscaledTimeSeconds();
  if (Over(now)) {
    warping_ = false;
    Write(restoreTo_);
    return;
  }
  Write(WantedScale(now));
}

}  // namespace game
