#pragma once

#include <cstdint>
#include <limits>

#include "core/singleton.h"

namespace game {

// Bends game time for the feel of a fight: a near-standstill on a scoring hit and a
// slow-motion beat on a chapter's last kill. Every wait, cooldown, spawn schedule, tween and
// physics step runs on scaled game time, so a bent frame only adds less game time to each of
// them: none is ever shortened. Lengths here are counted in real (unscaled) seconds.
//
// It writes the time scale only while the scale is still the value it last wrote. A pause, an
// advert or a scene load that sets the scale meanwhile wins: a pause that hands the value back
// (an advert restores what it found) lets the warp go on; any other value ends it untouched. A
// paused game (scale 0) is never started by it.
class TimeWarp : public Singleton<TimeWarp> {
 public:
  // Near zero, so the action all but stops, yet told apart from a pause's 0.
  static constexpr float kFreezeScale = 0.02f;
  // A hit-stop's length; a blow that kills holds longer.
  static constexpr float kHitSeconds = 0.05f;
  static constexpr float kKillSeconds = 0.12f;

  // The hit-stop of a scoring hit: a blow that hurt an enemy or the fighter.
  static void HitStop(bool killed);

  // Holds the action near still for `seconds`; a freeze already running is extended to
  // whichever end comes later, never added to.
  void Freeze(float seconds);
  // Slows the action to `scale` for `holdSeconds`, then eases it back to full speed over
  // `easeSeconds`. A freeze running meanwhile still holds: the slower of the two wins.
  void SlowDown(float scale, float holdSeconds, float easeSeconds);

  // Whether it holds the time scale now.
  [[nodiscard]] bool Warping() const { return warping_; }

 protected:
  void Update() override;

 private:
  // Makes the scale this warp's to bend, starting afresh if it was not; false while paused.
  bool Take();
  // The scale the running freeze and slow motion ask for at real time `now`.
  [[nodiscard]] float WantedScale(double now) const;
  [[nodiscard]] bool Over(double now) const;
  void Write(float scale);

  static constexpr double kNever = -std::numeric_limits<double>::infinity();

  bool warping_ = false;
  float written_ = 1;    // the scale last set here
  float restoreTo_ = 1;  // the scale found when the warp began
  // Real time, as the clock's unscaled seconds: that of the frame in which a call is made counts
  // as its start, so its length is made up of the frames that follow.
  double freezeEndsAt_ = kNever;
  double slowStartedAt_ = kNever;
  float slowScale_ = 1;
  float slowHold_ = 0;
  float slowEase_ = 0;
};

}  // namespace game
