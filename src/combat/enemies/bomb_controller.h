#pragma once

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

// A bomber's bomb: a physics body whose trigger explodes on what it touches. It hurts the
// fighter at its full Damage and an enemy at half, on touching the body itself (it falls through
// the taller shell, so a blade can still meet it on the way down); any weapon tip bats it away
// instead. A bomb
// cannot touch anything in its first half second, and during a stage transition nothing it
// touches counts.
class BombController : public engine::Component {
 public:
  static constexpr float kArmingSeconds = 0.5f;
  static constexpr float kFadeSeconds = 2;  // the explosion's smoke, before the bomb is gone
  // The bat: away from the tip along the lane, and upward.
  static constexpr float kBatSideways = 87.5f;
  static constexpr float kBatUpward = 187.5f;
  // Falling this far below where it was thrown takes a bomb out of play.
  static constexpr float kFallOutDepth = 10;

  engine::Ref<engine::Rigidbody> Rb;
  engine::Ref<engine::Collider> Collider;            // the trigger
  engine::Ref<engine::GameObject> ExplodeParticles;  // inactive until it explodes
  engine::Ref<engine::GameObject> Model;             // hidden when it explodes
  int Damage = 0;
  bool IsExploded = false;

  void Setup(int damage);
  void StartArming();
  // `on` names what it touched for the trace: "player", "enemy" or "stage".
  void Explode(const char* on);

 protected:
  void Update() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Arming();
  engine::Routine FadeOut();
  void Bounce(const engine::GameObject& tip);
  // The bomb is spent: put back for the bombers' next throws, as the template made it.
  void Retire();

  float thrownHeight_ = 0;
};

}  // namespace game
