// What kills pay: coins, hearts, the hit combo, the unlock bar and the rewards bought with
// currency or adverts.
#include <algorithm>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/round_half_even.h"
#include "combat/unit_vector.h"
#include "core/object_pooler.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "platform/engine/random.h"
#include "platform/physics/rigidbody.h"
#include "progression/cash_collect.h"
#include "progression/heart_collect.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

// Pays out a kill and keeps the balances that rewards change. OnEnemyDeath lowers the enemy count,
// throws out coins, may drop a heart and only then asks whether the section is cleared. Coins
// enter the run's total at once but reach the saved balance after a delay, through IncreaseUI and
// CollectCurrency. The saved record is shared by these methods and changes in memory until
// SaveMgr::Save runs, which some of them leave to a later step.
constexpr int kCoinsPerBurst = 10;
constexpr float kCoinImpulse = 5;
constexpr float kHeartImpulse = 10;
constexpr float kSpin = 5;
constexpr double kCoinCreditDelaySeconds = 0.75;
// Added per money upgrade level: level 4 gives a factor of 1 + 4 * 0.05 = 1.2.
constexpr float kMoneyUpgradeShare = 0.05f;
constexpr float kHeartBaseChance = 0.2f;
constexpr float kUnlockStep = 0.5f;
constexpr int kSuperWeaponArmor = 50;

SaveData& Saved() {
  return *SaveMgr::SaveData;
}

// An object without a rigidbody is left where it was spawned.
void Throw(engine::GameObject& object, glm::vec3 impulse) {
  if (auto* body = object.GetComponent<engine::Rigidbody>()) {
    body->AddForce(impulse, engine::ForceMode::Impulse);
    body->AddTorque({0, kSpin, 0}, engine::ForceMode::Impulse);
  }
}

}  // namespace

// The count must drop before CheckLevelProgress reads it. The payout comes first because that
// check can move on to the next section or end the run.
void GameManager::OnEnemyDeath(EnemyController& enemy) {
  EnemiesRemaining -= 1;
  StartRoutine(RemoveEnemyFromCameraTarget(&enemy.transform()));
  if (UIPanelTop* top = UIPanelTop::Instance()) top->UpdateTargetsRemaining();
  const glm::vec3 at = enemy.transform().position();
  ExplodeCurrency(enemy.GoldDrop, at);
  SpawnHeartCheck(at, enemy.HeartDropModifier);
  CheckLevelProgress();
  MissionController::Instance().AddProgress(MissionType::ENEMYKILLED, 1);
}

void GameManager::ExplodeCurrency(int amount, glm::vec3 position) {
  const float drop = PlayerController ? PlayerController->CurrencyDrop : 1.0f;
  const float upgrade = 1.0f + kMoneyUpgradeShare * static_cast<float>(Saved().MoneyUpgrade);
  const int coins = RoundHalfEven(drop * static_cast<float>(amount) * upgrade);
  CollectedCurrency += coins;

  engine::Random& random = engine::Random::Shared();
  // The burst has the same size whatever the amount; the sum worked out above is paid by
  // IncreaseUI, even when the pool hands out no coin.
  for (int i = 0; i < kCoinsPerBurst; ++i) {
    engine::GameObject* coin = ObjectPooler::Instance().SpawnFromPool(
        "Cash", {position.x, 2 * position.y, position.z}, glm::quat(1, 0, 0, 0));
    // Drawn before the null check, so a missing coin uses up as many random numbers as a spawned
    // one and later rolls do not shift.
    const int x = random.Range(-360, 360);
    const int y = random.Range(0, 360);
    const int z = random.Range(-360, 360);
    if (!coin) continue;
    Throw(*coin, kCoinImpulse * Unit(glm::vec3(x, y, z)));
    auto* pull = coin->GetComponent<CashCollect>();
    if (pull && PlayerController) pull->Setup(PlayerController->transform());
  }
  StartRoutine(IncreaseUI(coins));
}

// Runs on after the kill has been handled, so the run may have been won by the time the coins are
// credited.
engine::Routine GameManager::IncreaseUI(int coins) {
  co_await engine::WaitSeconds(kCoinCreditDelaySeconds);
  CollectCurrency(coins);
  // The clearing kill pays after the win was saved; nothing saves again before the next
  // chapter, so a player who quits on the win screen would lose these coins.
  if (RunEnded && LevelWon) SaveMgr::Save();
}

// A negative amount can take the balance down to 0 but not below: 30 with -50 leaves 0. Nothing is
// written to disk here.
void GameManager::CollectCurrency(int amount) {
  Saved().Currency = std::max(0, Saved().Currency + amount);
  // Described only when a trace takes it: coins are collected all through a fight.
  engine::Trace::Record("OnCurrencyCollected", [&] {
    return nlohmann::ordered_json{{"amount", amount}};
  });
  OnCurrencyCollected.Raise(amount);
}

// Spending 30 from 100 stores 70 and raises the event with 70, 100 and 30, in the order new, old,
// delta. Saving is left to a later SaveMgr::Save.
void GameManager::UseCurrency(int amount) {
  const int balance = std::max(0, Saved().Currency - amount);
  Saved().Currency = balance;
  RaiseTraced(OnCurrencyChanged, "OnCurrencyChanged",
              {{"newAmount", balance}, {"oldAmount", balance + amount}, {"delta", amount}}, balance,
              balance + amount, amount);
}

// Hearts favour a badly hurt fighter. With a heart chance of 0.05 and no modifier the sum is 0.25:
// at 50 of 100 health it is halved to 0.125, at 49 it is raised to 0.3125. Full health gives 0,
// whatever the modifier.
float HeartDropChance(int health, int maxHealth, float heartChance, float modifier) {
  if (health >= maxHealth) return 0;
  const float chance = heartChance + kHeartBaseChance + modifier;
  const bool halfOrMore = static_cast<float>(health) >= 0.5f * static_cast<float>(maxHealth);
  return chance * (halfOrMore ? 0.5f : 1.25f);
}

void GameManager::SpawnHeartCheck(glm::vec3 position, float modifier) {
  engine::Random& random = engine::Random::Shared();
  // Rolled before the early returns, so every check uses up this random number whether or not a
  // heart can drop.
  const float roll = random.Value();
  if (!PlayerController) return;
  const game::PlayerController& fighter = *PlayerController;
  const float chance =
      HeartDropChance(fighter.CurrentHealth, fighter.MaxHealth, fighter.HeartChance, modifier);
  // A roll of exactly 0 must not drop a heart for a fighter at full health.
  if (chance <= 0 || roll > chance) return;
  // The heart takes the enemy's x and y but the fighter's depth, so it lies in the plane the
  // fighter stands in.
  const glm::vec3 at{position.x, position.y, fighter.transform().position().z};
  engine::GameObject* heart =
      ObjectPooler::Instance().SpawnFromPool("Heart", at, glm::quat(1, 0, 0, 0));
  // As with the coins, both draws happen before the null check to keep the random sequence the
  // same.
  const int sideways = random.Range(-1, 1);
  const float up = random.Range(0.5f, 1.0f);
  if (!heart) return;
  if (auto* collect = heart->GetComponent<HeartCollect>()) collect->Setup();
  // The sideways roll can be 0, but the upward part starts at 0.5, so the vector has a length and
  // the heart goes up.
  Throw(*heart, kHeartImpulse * Unit(glm::vec3(sideways, up, 0)));
}

void GameManager::IncreaseHitCombo() {
  HitCombo += 1;
  // A combo that equals the best one also gets here and sets the same value again, which is
  // harmless because the mission takes the total, not an increment.
  if (HitCombo >= HighestHitCombo) {
    HighestHitCombo = HitCombo;
    MissionController::Instance().SetProgress(MissionType::COMBO, HighestHitCombo);
  }
  if (UIPanelGame* hud = UIPanelGame::Instance()) hud->ShowHitCounter();
}

// Returns the step just added, not the new total; two calls add 1.0. The value is not capped here.
float GameManager::IncreaseUnlockProgress() {
  Saved().UnlockProgress += kUnlockStep;
  SaveMgr::Save();
  return kUnlockStep;
}

void GameManager::UnlockWeapon(WeaponType type) {
  std::vector<WeaponType>& owned = Saved().UnlockedWeapons;
  // A weapon granted twice (a reward arriving after a purchase) is worn, not stored again.
  if (std::find(owned.begin(), owned.end(), type) == owned.end()) owned.push_back(type);
  Saved().CurrentWeapon = type;
  SaveMgr::Save();
}

// The flag lives in memory only and Win clears it. Mission progress and the event go ahead even
// without a fighter to take the armour.
void GameManager::GiveSuperWeapon() {
  SuperWeapon = true;
  MissionController::Instance().AddProgress(MissionType::SUPERWEAPON, 1);
  if (PlayerController) PlayerController->GiveArmor(kSuperWeaponArmor);
  RaiseTraced(OnClaimedSuperWeapon, "OnClaimedSuperWeapon");
}

}  // namespace game
