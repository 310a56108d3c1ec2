#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"
#include "platform/physics/collision.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// An archer's arrow: flies straight along its own forward axis, hurts the fighter's body once on
// touching it, and is deflected by the fighter's weapon tip, after which it tumbles away under
// gravity and hurts nobody. Whatever happens, it is gone 5 s after it was fired.
class ArrowController : public engine::Component {
 public:
  static constexpr float kLifeSeconds = 5;
  static constexpr float kDeflectImpulse = 250;
  static constexpr float kDeflectSpin = 2500;

  engine::Ref<engine::Rigidbody> Rb;  // kinematic without gravity until deflected
  int Damage = 0;
  float Speed = 0;                           // units per second
  engine::Ref<engine::Collider> HitTrigger;  // finds the fighter's body
  bool IsDead = false;                       // deflected: no longer flies or hurts

  void Setup(int damage, float speed);
  void StartLifetime();
  // A contact with `collision.gameObject`: the fighter's weapon tip deflects the arrow, once.
  void MeetBlade(const engine::Collision& collision);

 protected:
  void Update() override;
  void OnCollisionEnter(const engine::Collision& collision) override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Lifetime();
  void Deflect(glm::vec3 point);
  // Out of play: put back for the archers' next shots, as the template made it.
  void Retire();
};

}  // namespace game
