#pragma once

#include "combat/enemies/enemy_controller.h"
#include "data/records.h"
#include "data/templates/template_components.h"

namespace engine {
class FixedJoint;
}

namespace game {

class EnemyMovement;

// The sword-fighting enemy: a ragdoll body held by its fixed joint, a weapon whose tip is
// steered by the arm's IK chain toward its Follower, walking toward the fighter until it is
// within 5.5 units and then keeping itself under its own weapon. A hit can knock the weapon out
// of its hand, after which it takes double damage.
class EnemyStandard : public EnemyController {
 public:
  static constexpr float kFightingDistance = 5.5f;

  float DisarmChanceModifier = 1;            // higher is harder to disarm
  engine::Ref<game::SkinData> SkinData;      // body template
  game::Color Color{1, 1, 1, 1};             // of the body
  engine::Ref<game::WeaponData> WeaponData;  // weapon template, or none for an unarmed enemy
  engine::Ref<game::SkinData> Skin;          // the body instance
  // The weapon tip object: collider, own kinematic body, trail and the arm's IK chain.
  engine::Ref<engine::Transform> HitDetector;
  engine::Ref<engine::Transform> Follower;  // the hand's target, a direct child of the root
  engine::Ref<game::EnemyMovement> EnemyMovement;
  engine::Ref<engine::FixedJoint> FixedJoint;  // holds the body's pelvis
  bool Disarmed = false;

  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;
  void TakeDamage(int amount) override;
  // Takes the weapon away: no more hits, the arm goes limp, the weapon falls.
  void Disarm();

 protected:
  void SetupPlayer() override;
  void CustomizePlayer() override;
  void Death() override;
  void UpdateEnemy() override;

 private:
  void SetupWeapon();
  void DropWeapon();
};

}  // namespace game
