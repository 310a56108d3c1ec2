#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "data/records.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/tween/tween_handle.h"

namespace game {

class SwingTelegraph;

// The hand target of a melee enemy (a direct child of the enemy's root): replays a recorded
// attack path over and over, one pass every `Time` seconds, for as long as the enemy lives. The
// enemy's arm chain pulls the weapon tip after it. A parry pauses the replay for a moment; the
// enemy's death stops it for good.
class FollowRecordedAttack : public engine::Component {
 public:
  static constexpr float kRaisedByOverride = 0.5f;  // a retimed attack swings this much higher
  static constexpr float kTurnedDepth = -0.376f;    // the path's depth on a turned enemy
  static constexpr int kPathResolution = 5;

  RecordedAttackData AttackData;
  std::vector<glm::vec3> Positions;  // the path actually followed
  float Time = 0;                    // seconds per pass
  bool Overrided = false;            // the duration was overridden
  engine::RoutineHandle FollowRoutine;
  engine::TweenHandle FollowTween;
  bool IsActive = false;
  bool InDelay = false;
  // Glints on the weapon before each pass sets out; set by the enemy that wields it.
  engine::Ref<SwingTelegraph> Telegraph;

  FollowRecordedAttack() = default;
  // A copy starts idle: only the attack it was set up with is copied.
  FollowRecordedAttack(const FollowRecordedAttack& other)
      : Component(other),
        AttackData(other.AttackData),
        Time(other.Time),
        Overrided(other.Overrided) {}

  // A positive `overrideTime` replaces the recorded duration (and raises the path).
  void Setup(const RecordedAttackData& data, float overrideTime);
  // Prepares `Positions` from the recorded points for the way the enemy is turned.
  void UpdateAttack();
  // Starts the replay, once; later calls do nothing.
  void StartAttacking();
  // Pauses the replay for `delay` seconds; a call during a pause neither extends nor restarts it.
  void Disable(float delay);
  // Stops the replay for good; the hand target stays where it is.
  void Kill();

 protected:
  void Start() override;

 private:
  engine::Routine Follow();
  engine::Routine Pause(float delay);
  void StartPass();

  engine::Subscription onDeath_;
};

}  // namespace game
