#pragma once

#include <glm/vec3.hpp>

#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/physics/collision.h"

namespace engine {
class Animator;
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

class EnemyController;

// The flying creature's flight and contact attack. From the section's start it flies straight at
// a point just above the fighter, at its blade's depth, turning no more than 50 degrees from facing
// the camera; it strikes whenever the fighter's body enters its trigger, throwing the fighter back
// along the stage (out of its reach, to be struck again as it closes in), and a blow of the weapon
// tip swats it away. Knock-backs fade within a fraction of a second.
class FlyingEnemyMovement : public engine::Component {
 public:
  static constexpr float kDamagePerLevel = 0.1f;
  static constexpr float kAboveFighter = 1;
  static constexpr float kFlightDepth = -2;
  static constexpr float kYawLimit = 50;
  static constexpr float kVelocityDamping = 10;  // per second
  static constexpr float kKnockBack = 250;       // on the fighter it strikes
  static constexpr float kSwatImpulse = 250;
  static constexpr float kDeathSpin = 250;
  // The attack's pulse grows the creature by this factor of its size at rest and back.
  static constexpr float kPulseGrowth = 1 / 0.6f;
  static constexpr float kPulseSeconds = 0.1f;

  engine::Ref<game::EnemyController> EnemyController;
  engine::Ref<engine::Animator> Animator;
  float Speed = 3;                    // units per second
  float RotSpeed = 15;                // degrees per second
  int Damage = 5;                     // of the contact attack; recomputed when first active
  engine::Ref<engine::Rigidbody> Rb;  // without gravity while it lives
  glm::vec3 TargetPos{0};

  // An angle in degrees, brought into [0, 360) and then kept within `from` below a full turn or
  // `to` above none: ClampAngle(y, -50, 50) keeps a heading within 50 degrees of straight ahead.
  [[nodiscard]] static float ClampAngle(float angle, float from, float to);

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void Death();
  void Attack(engine::GameObject& fighter);
  // Away from the creature along the stage; from straight above, towards the stage's middle.
  [[nodiscard]] glm::vec3 KnockBackDirection(glm::vec3 fighter) const;
  engine::Routine Swat(glm::vec3 direction);

  engine::Subscription death_;
};

}  // namespace game
