// How a run ends, and what kills pay.
#include <cmath>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "core/object_pooler.h"
#include "data/config.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "flow/game_state_mgr.h"
#include "platform/engine/random.h"
#include "platform/physics/rigidbody.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr int kCoinsPerBurst = 10;
constexpr double kCoinCreditDelaySeconds = 0.75;

SaveData& Saved() {
  return *SaveMgr::SaveData;
}

// v / |v|, or zero for a vector too short to have a direction.
glm::vec3 Unit(glm::vec3 v) {
  const float length = glm::length(v);
  return length <= 0.00001f ? glm::vec3(0) : v / length;
}

}  // namespace

void GameManager::OnEnemyDeath(EnemyController& enemy) {
  EnemiesRemaining -= 1;
  StartRoutine(RemoveEnemyFromCameraTarget(&enemy.transform()));
  const glm::vec3 at = enemy.transform().position();
  ExplodeCurrency(enemy.GoldDrop, at);
  CheckLevelProgress();
}

void GameManager::ExplodeCurrency(int amount, glm::vec3 position) {
  const float drop = PlayerController ? PlayerController->CurrencyDrop : 1.0f;
  const float exact =
      drop * static_cast<float>(amount) * (1.0f + 0.05f * static_cast<float>(Saved().MoneyUpgrade));
  const int coins = static_cast<int>(std::nearbyint(exact));  // halves to even
  CollectedCurrency += coins;

  engine::Random& random = engine::Random::Shared();
  for (int i = 0; i < kCoinsPerBurst; ++i) {
    engine::GameObject* coin = ObjectPooler::Instance().SpawnFromPool(
        "Cash", {position.x, 2 * position.y, position.z}, glm::quat(1, 0, 0, 0));
    // Drawn one by one, x then y then z: the order of a constructor's arguments is the
    // compiler's choice, and a seeded run must be the same whoever compiled it.
    const int x = random.Range(-360, 360);
    const int y = random.Range(0, 360);
    const int z = random.Range(-360, 360);
    const glm::vec3 direction = Unit(glm::vec3(x, y, z));
    if (!coin) continue;
    if (auto* body = coin->GetComponent<engine::Rigidbody>()) {
      body->AddForce(5.0f * direction, engine::ForceMode::Impulse);
      body->AddTorque({0, 5, 0}, engine::ForceMode::Impulse);
    }
  }
  StartRoutine(IncreaseUI(coins));
}

engine::Routine GameManager::IncreaseUI(int coins) {
  co_await engine::WaitSeconds(kCoinCreditDelaySeconds);
  CollectCurrency(coins);
}

void GameManager::CollectCurrency(int amount) {
  Saved().Currency = std::max(0, Saved().Currency + amount);
  RaiseTraced(OnCurrencyCollected, "OnCurrencyCollected", {{"amount", amount}}, amount);
}

void GameManager::UseCurrency(int amount) {
  const int balance = std::max(0, Saved().Currency - amount);
  Saved().Currency = balance;
  RaiseTraced(OnCurrencyChanged, "OnCurrencyChanged",
              {{"newAmount", balance}, {"oldAmount", balance + amount}, {"delta", amount}}, balance,
              balance + amount, amount);
}

void GameManager::IncreaseHitCombo() {
  HitCombo += 1;
  if (HitCombo >= HighestHitCombo) HighestHitCombo = HitCombo;
}

void GameManager::Win() {
  if (RunEnded) return;
  if (Confetti) Confetti->SetActive(true);
  PlayerController->Dir = {0, 0, 0};
  PlayerController->SetEnabled(false);
  SaveData& record = Saved();
  record.CurrentLevel += 1;
  record.CurrentSection = 0;
  if (ConfigManager::Configs.fullHeal == 1) record.CurrentHealth = PlayerController->MaxHealth;
  SaveMgr::Save();
  SuperWeapon = false;
  EndRun(true);
}

void GameManager::Lose() {
  if (RunEnded) return;
  if (!PvpMode) {
    SaveData& record = Saved();
    const bool further =
        record.CurrentLevel > record.BestChapter ||
        (record.CurrentLevel == record.BestChapter && record.CurrentSection > record.BestSection);
    if (further) {
      record.BestChapter = record.CurrentLevel;
      record.BestSection = record.CurrentSection;
    }
    NewBest = further;
  }
  PlayerController->Dir = {0, 0, 0};
  PlayerController->SetEnabled(false);
  EndRun(false);
}

void GameManager::WinPvpDuel() {
  if (RunEnded) return;
  PlayerController->Dir = {0, 0, 0};
  PlayerController->SetEnabled(false);
  SuperWeapon = false;
  EndRun(true);
}

void GameManager::EndRun(bool won) {
  // A run ends once: a bomb still flying after the fighter's death must not win the chapter.
  RunEnded = true;
  LevelWon = won;
  RaiseTraced(OnLevelEnd, "OnLevelEnd", {{"win", won}}, won);
  GameStateMgr::Instance().SetState(GameStateMgr::EndState);
}

}  // namespace game
