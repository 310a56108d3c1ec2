#pragma once

#include "combat/enemies/enemy_controller.h"
#include "data/records.h"
#include "data/templates/template_components.h"

namespace engine {
class FixedJoint;
}

namespace game {

class EnemyMovement;
class FollowRecordedAttack;

// The sword-fighting enemy, and in a duel the opponent: a ragdoll body held by its fixed joint,
// a weapon whose tip is steered by the arm's IK chain toward its Follower, which replays the
// enemy's recorded attack from the section's start; walking toward the fighter until it is
// within 5.5 units and then keeping itself under its own weapon. A hit can knock the weapon out
// of its hand, after which it takes double damage.
class EnemyStandard : public EnemyController {
 public:
  static constexpr float kFightingDistance = 5.5f;

  float DisarmChanceModifier = 1;            // higher is harder to disarm
  engine::Ref<game::SkinData> SkinData;      // body template
  game::Color Color{1, 1, 1, 1};             // of the body
  engine::Ref<game::WeaponData> WeaponData;  // weapon template, or none for an unarmed enemy
  engine::Ref<engine::GameObject> Hat;       // a duel opponent's hat
  engine::Ref<game::SkinData> Skin;          // the body instance
  RecordedAttackData Attack;                 // the path its weapon swings along
  float AttackTimeOverride = 0;              // > 0 replaces the attack's duration
  // The weapon tip object: collider, own kinematic body, trail and the arm's IK chain.
  engine::Ref<engine::Transform> HitDetector;
  // The hand's target, a direct child of the root, replaying Attack.
  engine::Ref<FollowRecordedAttack> Follower;
  engine::Ref<game::EnemyMovement> EnemyMovement;
  engine::Ref<engine::FixedJoint> FixedJoint;  // holds the body's pelvis
  bool Disarmed = false;

  void HandleSpawn(glm::vec3 pos, SpawnArea area) override;
  void SetupAttacks() override;
  void TakeDamage(int amount) override;
  // Copies Damage to the weapon's hit detector.
  void UpdateDamage();
  // Takes the weapon away: no more hits, the arm goes limp, the weapon falls.
  void Disarm();
  // A duel opponent's health and damage, from the player's fighter; then its hat.
  void SetPvPStats();
  // Puts the duel's hat on the head, replacing any worn.
  void SetupHat();

 protected:
  void SetupPlayer() override;
  void CustomizePlayer() override;
  void Death() override;
  void UpdateEnemy() override;
  [[nodiscard]] glm::vec3 BodyPosition() const override;

 private:
  // A duel opponent wears the drawn weapon, swings a drawn attack and pays the duel's reward.
  void DressAsOpponent();
  void SetupWeapon();
  void DropWeapon();

  engine::Subscription sectionStart_;
};

}  // namespace game
