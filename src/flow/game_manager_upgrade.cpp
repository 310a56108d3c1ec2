// Power-up rooms and the permanent upgrades: the chest opens and the camera lowers while the card
// screen takes over; cards change the fighter for the run, upgrades for good.
#include <algorithm>

#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "data/db_mgr.h"
#include "data/templates/template_components.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "platform/anim/animator.h"
#include "platform/render/particle_system.h"
#include "platform/tween/value_tweens.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"

namespace game {
namespace {

// Runs the power-up room and applies what the player picks. EnterUpgrade opens the chest, adds it
// to the camera's targets and lowers the camera; ExitUpgrade undoes the camera part. HandlePowerUp
// changes the live fighter and lists the card in the record without saving, while HandleUpgrade
// raises a saved level, refreshes the fighter and saves. The cost methods price upgrades from the
// levels in that same record.
constexpr float kCameraHeight = 3.0f;
constexpr float kRoomCameraHeight = 1.75f;
constexpr float kCameraMoveSeconds = 0.5f;

constexpr int kDamagePerCard = 2;
constexpr float kGoldPerCard = 0.1f;
constexpr float kHeartChancePerCard = 0.05f;
constexpr int kHeartHealPerCard = 5;
constexpr int kArmorPerCard = 35;
// This and the step below repeat the numbers in GameManager::Start; if they differ, maximum health
// changes between an upgrade and the next load.
constexpr int kBaseMaxHealth = 100;
constexpr int kMaxHealthPerUpgrade = 10;
// Lowest value GetMostExpensiveUpgrade returns, whatever the prices.
constexpr int kLeastMostExpensive = 250;

// The chest is taken to be the stage's first child, so the order of children in a stage template
// matters. A stage without children gives null.
engine::Transform* Chest(StageData& stage) {
  return stage.transform().childCount() > 0 ? &stage.transform().child(0) : nullptr;
}

// The start height is passed in, not read from the camera, so entering and leaving must use the
// same two heights or the view jumps.
void TweenCameraHeight(CameraController& camera, float from, float to) {
  // The tween outlives this call, so it holds a reference it can test rather than a plain pointer
  // to a camera that may be gone.
  engine::Ref<CameraController> target(camera);
  engine::TweenFloat(from, to, kCameraMoveSeconds, [target](float height) {
    if (target) target->Offset.y = height;
  }).SetOwner(camera);
}

// Cards act on the fighter in play. Only healing also writes to the record, which otherwise gets
// the fighter's health when a section is cleared.
void ApplyCard(PlayerController& fighter, PowerUpTypes type) {
  switch (type) {
    case PowerUpTypes::Healing:
      // Heals half of maximum health, not half of what is missing: 65 for a maximum of 130.
      fighter.Heal(RoundHalfEven(static_cast<float>(fighter.MaxHealth) * 0.5f));
      SaveMgr::SaveData->CurrentHealth = fighter.CurrentHealth;
      break;
    case PowerUpTypes::Damage:
      fighter.Damage += kDamagePerCard;
      fighter.UpdateDamage();
      break;
    case PowerUpTypes::GrowWeapon:
      fighter.GrowWeapon();
      break;
    case PowerUpTypes::GoldDigger:
      // Adds to the factor ExplodeCurrency multiplies by, so a second card raises a factor of 1.1
      // to 1.2.
      fighter.CurrencyDrop += kGoldPerCard;
      break;
    case PowerUpTypes::HeartDrop:
      // Added before HeartDropChance scales the sum, so one card is worth 0.025 at half health or
      // more and 0.0625 below it.
      fighter.HeartChance += kHeartChancePerCard;
      break;
    case PowerUpTypes::HeartHeal:
      fighter.HeartHeal += kHeartHealPerCard;
      break;
    case PowerUpTypes::PiercingDamage:
      fighter.PiercingDamage += 1;
      break;
    case PowerUpTypes::BigHead:
      fighter.BigHead += 1;
      break;
    case PowerUpTypes::DisarmChance:
      fighter.Disarm += 1;
      // The first card also arms the one-time bonus of the next disarm roll.
      if (fighter.Disarm <= 1) fighter.FirstDisarm = false;
      break;
    case PowerUpTypes::Armor:
      fighter.GiveArmor(kArmorPerCard);
      break;
  }
}

void PlayAt(engine::GameObject& effect, glm::vec3 position) {
  effect.transform().SetPosition(position);
  if (auto* particles = effect.GetComponent<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

// Each part is optional: a stage without a chest still lowers the camera, and without a camera the
// event is still raised.
void GameManager::EnterUpgrade(SelectionType type) {
  if (engine::Transform* chest = Chest(*CurrentStage)) {
    if (CameraController) CameraController->AddTarget(*chest);
    if (auto* animator = chest->gameObject().GetComponent<engine::Animator>())
      animator->Play("Open");
  }
  if (CameraController) TweenCameraHeight(*CameraController, kCameraHeight, kRoomCameraHeight);
  RaiseTraced(OnEnterUpgrade, "OnEnterUpgrade", {{"type", static_cast<int>(type)}}, type);
}

// Call it while the power-up room is still CurrentStage. Once SpawnStage has replaced it, Chest
// would look in the new stage and the old chest would stay a camera target.
void GameManager::ExitUpgrade() {
  if (CameraController) {
    TweenCameraHeight(*CameraController, kRoomCameraHeight, kCameraHeight);
    if (engine::Transform* chest = Chest(*CurrentStage)) CameraController->RemoveTarget(*chest);
  }
  if (PlayerController) PlayerController->StartHideHealthbar();
}

void GameManager::HandlePowerUp(PowerUpTypes type) {
  MissionController::Instance().AddProgress(MissionType::OPENCHEST, 1);
  if (PlayerController) ApplyCard(*PlayerController, type);
  // The same card can be listed more than once, one entry for each pick. RestartLevel empties the
  // list and ReviveLevel keeps it.
  SaveMgr::SaveData->CurrentPowerUps.push_back(type);
  RaiseTraced(OnPowerUpSelected, "OnPowerUpSelected", {{"type", static_cast<int>(type)}}, type);
}

// The order matters: the level is raised first, maximum health is worked out from it, and only
// then does the fighter update its stats. Going from health level 2 to 3 gives 100 + 10 * 3 = 130.
void GameManager::HandleUpgrade(UpgradeType type) {
  SaveData& record = *SaveMgr::SaveData;
  MissionController::Instance().AddProgress(MissionType::UPGRADE, 1);
  // One upgrade counts twice, for the general mission and for the one of its own type.
  MissionController::Instance().AddProgress(UpgradeMission(type), 1);
  SavedUpgradeLevel(record, type) += 1;
  if (type == UpgradeType::Health) {
    PlayerMaxHealth = kBaseMaxHealth + kMaxHealthPerUpgrade * record.HealthUpgrade;
  }
  if (PlayerController) {
    if (LevelUpEffect) PlayAt(*LevelUpEffect, PlayerController->transform().position());
    PlayerController->UpdateStats();
  }
  SaveMgr::Save();
  RaiseTraced(OnUpgraded, "OnUpgraded", {{"type", static_cast<int>(type)}}, type);
}

MissionType GameManager::UpgradeMission(UpgradeType type) {
  switch (type) {
    case UpgradeType::Money:
      return MissionType::UPGRADEMONEY;
    case UpgradeType::Health:
      return MissionType::UPGRADEHEALTH;
    case UpgradeType::Damage:
      break;
  }
  // Damage, and any value the switch does not name, ends here. SavedUpgradeLevel falls back the
  // same way, so mission and level stay matched.
  return MissionType::UPGRADEDAMAGE;
}

// Returns a reference into the record so the caller can raise the level in place; it must not
// outlive the record.
int& GameManager::SavedUpgradeLevel(SaveData& record, UpgradeType type) {
  switch (type) {
    case UpgradeType::Money:
      return record.MoneyUpgrade;
    case UpgradeType::Health:
      return record.HealthUpgrade;
    case UpgradeType::Damage:
      break;
  }
  return record.DamageUpgrade;
}

int GameManager::GetUpgradeCost(int level) const {
  return DbMgr::Instance().Tables().UpgradeCostDb.GetCost(level);
}

int GameManager::GetAverageUpgradeCost() const {
  const SaveData& record = *SaveMgr::SaveData;
  // In 64 bits: three saturated prices would overflow an int.
  const long long sum = static_cast<long long>(GetUpgradeCost(record.HealthUpgrade)) +
                        GetUpgradeCost(record.DamageUpgrade) + GetUpgradeCost(record.MoneyUpgrade);
  // The division drops the remainder: prices of 100, 150 and 201 add up to 451 and give 150. An
  // average of three ints fits an int again.
  return static_cast<int>(sum / 3);
}

// Prices of 100, 180 and 90 give 250, because the fixed minimum takes part in the comparison; a
// price of 300 would win.
int GameManager::GetMostExpensiveUpgrade() const {
  const SaveData& record = *SaveMgr::SaveData;
  return std::max({GetUpgradeCost(record.HealthUpgrade), GetUpgradeCost(record.DamageUpgrade),
                   GetUpgradeCost(record.MoneyUpgrade), kLeastMostExpensive});
}

}  // namespace game
