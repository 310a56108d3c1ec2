// The melee enemy under attack: doubled damage once disarmed, the disarm roll, the dropped
// weapon and its death.
#include "combat/enemies/body_release.h"
#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/player_controller.h"
#include "flow/game_manager.h"
#include "platform/anim/ik_chain.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"

namespace game {
namespace {

constexpr int kDisarmedFactor = 2;

}  // namespace

void EnemyStandard::TakeDamage(int amount) {
  if (Disarmed) amount *= kDisarmedFactor;
  EnemyController::TakeDamage(amount);
  // Rolled on every hit, dead or already disarmed alike.
  PlayerController* player = GameManager::Instance().PlayerController.get();
  if (player && player->GetDisarmChance(DisarmChanceModifier)) Disarm();
}

void EnemyStandard::Disarm() {
  if (HitDetector) HitDetector->gameObject().SetActive(false);
  DropWeapon();
}

void EnemyStandard::DropWeapon() {
  if (Disarmed) return;
  Disarmed = true;
  if (!HitDetector) return;
  // The tip sits on the weapon's Tip, whose parent is the weapon's root.
  engine::Transform* tipParent = HitDetector->parent();
  engine::Transform* root = tipParent ? tipParent->parent() : nullptr;
  auto* weapon = root ? root->gameObject().GetComponent<game::WeaponData>() : nullptr;
  if (!weapon) return;
  weapon->transform().SetParent(nullptr);
  if (auto* body = weapon->gameObject().GetComponent<engine::Rigidbody>()) {
    body->SetUseGravity(true);
    body->SetKinematic(false);
  }
  if (auto* collider = weapon->gameObject().GetComponent<engine::Collider>()) {
    collider->SetEnabled(true);
  }
}

void EnemyStandard::Death() {
  const glm::vec3 before = Rb ? Rb->velocity() : glm::vec3(0);
  EnemyController::Death();
  if (HitDetector) {
    if (auto* chain = HitDetector->gameObject().GetComponent<engine::IKChain>()) {
      chain->SetEnabled(false);
    }
    HitDetector->gameObject().SetActive(false);
  }
  if (EnemyMovement) EnemyMovement->SetEnabled(false);
  DropWeapon();
  // The holder, its shell off, would keep the body standing stiff on its footing.
  if (FixedJoint) FixedJoint->SetConnectedBody(nullptr);
  ReleaseBody(gameObject(), Skin.get(), Rb ? Rb->velocity() - before : glm::vec3(0));
}

glm::vec3 EnemyStandard::BodyPosition() const {
  if (IsDead && Skin && Skin->Pelvis) return Skin->Pelvis->transform().position();
  return EnemyController::BodyPosition();
}

}  // namespace game
