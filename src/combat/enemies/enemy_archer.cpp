/*
 * Specialises the shared shooter with a bow: it dresses the body, tilts the spine to the aim and
 * takes an arrow from the pool at each release. AimDir, refreshed by the base UpdateEnemy, drives
 * both the spine's lean and the arrow's facing. Disarm and Death both end in DropWeapon, whose
 * Disarmed flag makes the bow fall once only.
 */
#include "combat/enemies/enemy_archer.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "combat/body_parts.h"
#include "combat/enemies/arrow_controller.h"
#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "combat/threat_palette.h"
#include "core/object_pooler.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "save/save_mgr.h"

namespace game {
namespace {

// The body's spine bone, found by the name the ragdoll gives it.
engine::Transform* FindSpine(const SkinData& body) {
  for (engine::Rigidbody* bone : body.gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
    if (bone->gameObject().name() == "Spine") return &bone->transform();
  }
  return nullptr;
}

}  // namespace

// The base call must come first: it creates CurrentSkin and fills Renderer, which the palette,
// spine and bow steps use.
void EnemyArcher::CustomizePlayer() {
  EnemyShooter::CustomizePlayer();
  if (!CurrentSkin) return;
  ShowPalette();
  if (engine::Transform* spine = FindSpine(*CurrentSkin)) Spine = spine;
  if (BowTemplate && CurrentSkin->WeaponSlot) {
    Weapon = &engine::Instantiate(*BowTemplate, CurrentSkin->WeaponSlot.get());
  }
}

void EnemyArcher::ShowPalette() {
  const ThreatPalette* palette = ChosenThreatPalette(SaveMgr::Feel());
  SetSkinColor(Renderer, palette ? palette->archerSkin : Color);
}

void EnemyArcher::UpdateEnemy() {
  EnemyShooter::UpdateEnemy();
  if (IsDead || !Spine) return;
  // The body already faces the fighter; the spine leans by the aim's elevation alone.
  const float elevation = glm::degrees(std::asin(glm::clamp(AimDir.y, -1.0f, 1.0f)));
  // An AimDir.y of 0.5 is an elevation of 30 degrees and sets x to -30; the clamp keeps a rounding
  // excess above 1 from turning asin into NaN.
  Spine->SetLocalEulerAngles(glm::vec3(-elevation, 0, 0));
}

void EnemyArcher::Release() {
  SoundMgr::Instance().PlayOneShot(SoundType::Shoot);
  if (!ProjectileTemplate || !ProjectileSpawnTransform) return;
  glm::vec3 at = ProjectileSpawnTransform->position();
  if (const PlayerController* player = GameManager::Instance().PlayerController.get()) {
    // The arrow starts at the fighter's BladeDepth; without a fighter it keeps the spawn point's
    // own z.
    at.z = player->BladeDepth();
  }
  engine::GameObject& arrow =
      ObjectPooler::Instance().TakeSpare(*ProjectileTemplate, at, glm::quat(1, 0, 0, 0));
  if (auto* controller = arrow.GetComponent<ArrowController>()) {
    controller->Setup(Damage, ShootPower);
  }
  // A zero AimDir gives nothing to look along, so the arrow then keeps the identity rotation it
  // was taken with.
  if (AimDir != glm::vec3(0)) arrow.transform().LookAlong(AimDir);
}

void EnemyArcher::TakeDamage(int amount) {
  EnemyShooter::TakeDamage(amount);
  PlayerController* player = GameManager::Instance().PlayerController.get();
  // This check also follows a killing hit; Death has dropped the bow by then, and DropWeapon
  // returns at once.
  if (player && player->GetDisarmChance(DisarmChanceModifier)) Disarm();
}

void EnemyArcher::Disarm() {
  IsShooting = false;
  DropWeapon();
}

void EnemyArcher::DropWeapon() {
  if (Disarmed) return;
  Disarmed = true;
  if (!Weapon) return;
  // Detached before physics takes over, so the bow no longer follows the hand.
  Weapon->transform().SetParent(nullptr);
  if (Weapon->Rb) {
    Weapon->Rb->SetUseGravity(true);
    Weapon->Rb->SetKinematic(false);
  }
  if (Weapon->Collider) Weapon->Collider->SetEnabled(true);
}

void EnemyArcher::Death() {
  EnemyShooter::Death();
  DropWeapon();
}

}  // namespace game
