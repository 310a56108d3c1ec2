// The fighter's health, armour, disarm rolls and death.
#include <algorithm>

#include "combat/body_parts.h"
#include "combat/player_controller.h"
#include "combat/player_movement.h"
#include "combat/round_half_even.h"
#include "core/object_pooler.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kHitShakeSeconds = 0.4f;
constexpr float kHitShakeStrength = 2.5f;
constexpr float kArmorShare = 0.5f;  // of a hit that armour absorbs
constexpr float kFirstDisarmBonus = 0.5f;
constexpr float kDisarmChancePerPowerUp = 0.05f;
constexpr float kDeathImpulse = 25;

void ShakeCamera(float seconds, float strength) {
  if (CameraController* camera = GameManager::Instance().CameraController.get()) {
    camera->Shake(seconds, strength);
  }
}

}  // namespace

bool PlayerController::GetDisarmChance(float modifier) {
  if (Disarm <= 0) return false;
  if (!FirstDisarm) {
    FirstDisarm = true;
    modifier -= kFirstDisarmBonus;
  }
  const float u = engine::Random::Shared().Value();
  return modifier + u <= kDisarmChancePerPowerUp * static_cast<float>(Disarm);
}

void PlayerController::TakeDamage(int amount) {
  GameManager& manager = GameManager::Instance();
  if (manager.InTransition || !enabled()) return;
  manager.HitCombo = 0;
  ShakeCamera(kHitShakeSeconds, kHitShakeStrength);
  ObjectPooler::Instance().SpawnFromPool("DamageText", glm::vec3(0), glm::quat(1, 0, 0, 0));

  if (CurrentArmor >= 1) {
    // Armour takes the whole hit at half strength; it may fall below 0, health is untouched.
    CurrentArmor -= RoundHalfEven(static_cast<float>(amount) * kArmorShare);
    if (CurrentArmor < 1) {
      if (PlayerSkin && PlayerSkin->Armor) PlayerSkin->Armor->SetActive(false);
      SaveMgr::SaveData->CurrentArmor = 0;
      SaveMgr::Save();
    }
    return;
  }
  StartRoutine(DamageFlash(skinRenderers_));
  CurrentHealth -= amount;
  if (CurrentHealth < 1) Death();
}

void PlayerController::Heal(int amount) {
  ObjectPooler::Instance().SpawnFromPool("HealEffect", transform().position(),
                                         glm::quat(1, 0, 0, 0));
  CurrentHealth = std::clamp(CurrentHealth + amount, 0, MaxHealth);
}

void PlayerController::GiveArmor(int amount) {
  if (PlayerSkin && PlayerSkin->Armor) PlayerSkin->Armor->SetActive(true);
  // Broken armour counts as none: a fresh plate gives its full amount.
  CurrentArmor = std::clamp(std::max(0, CurrentArmor) + amount, 0, MaxArmor);
}

void PlayerController::Death() {
  if (IsDead) return;
  IsDead = true;
  if (Collider) Collider->SetEnabled(false);
  if (Rb) {
    Rb->RemoveAllConstraints();
    Rb->AddForce(glm::vec3(-kDeathImpulse, 0, 0), engine::ForceMode::Impulse);
  }
  if (Tip) Tip->gameObject().SetActive(false);
  if (PlayerMovement) PlayerMovement->SetEnabled(false);
  GameManager& manager = GameManager::Instance();
  if (CameraController* camera = manager.CameraController.get()) camera->RemoveAllTargets();
  manager.Lose();
}

}  // namespace game
