#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "core/singleton.h"
#include "data/enums.h"
#include "data/records.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"

namespace game {

class CameraController;
class EnemyController;
class PlayerController;
class StageData;
struct SaveData;

// The event types through which the rest of the game follows the level flow, spelled as the
// game has always spelled them.
using LevelSetupDelegate = engine::Event<const LevelData&>;
using TransitionStartDelegate = engine::Event<>;
using TranstionEndDelegate = engine::Event<>;
using SectionStartDelegate = engine::Event<>;
using LevelEndDelegate = engine::Event<bool>;
using EnterUpgradeDelegate = engine::Event<SelectionType>;
using CurrencyCollectedDelegate = engine::Event<int>;
using CurrencyChangedDelegate = engine::Event<int, int, int>;
using WeaponCustomizeDelegate = engine::Event<WeaponType>;
using HatCustomizeDelegate = engine::Event<HatTypes>;
using PowerUpSelectedDelegate = engine::Event<PowerUpTypes>;
using UpgradedDelgate = engine::Event<UpgradeType>;
using OfferDuelDelegate = engine::Event<>;
using ClaimedSuperWeaponDelegate = engine::Event<>;

// Runs one chapter, or one duel, per load of the game scene: picks the chapter, builds the
// stages side by side, places the fighter and the enemies, starts each section, notices when it
// is cleared and runs the fighter to the next stage, and ends the chapter.
class GameManager : public Singleton<GameManager> {
 public:
  // Process-wide: they outlive the scene loads that a duel, a revive or the next chapter make.
  static inline bool PvpMode = false;
  static inline std::string PvpName;
  static inline int PvpHat = 0;
  static inline int PvpWeapon = 0;
  static inline int PvpReward = 0;
  static inline bool PvpChallenge = false;
  static inline bool SuperWeapon = false;
  static inline bool NewBest = false;

  // Authored references.
  engine::Ref<game::CameraController> CameraController;
  engine::Ref<game::PlayerController> PlayerController;
  engine::Ref<engine::GameObject> Confetti;
  engine::Ref<engine::GameObject> SuperWeaponTemplate;
  engine::Ref<engine::GameObject> LevelUpEffect;

  int PlayerMaxHealth = 0;
  int EnemiesRemaining = 0;
  int CurrentSection = 0;
  LevelData CurrentLevel;
  engine::Ref<StageData> CurrentStage;
  bool InPowerUp = false;
  bool InTransition = false;
  bool LevelStarted = false;
  bool LevelWon = false;
  int HitCombo = 0;
  int HighestHitCombo = 0;
  int CollectedCurrency = 0;  // earned from kills this run

  LevelSetupDelegate OnLevelSetup;
  TransitionStartDelegate OnTransitionStart;
  TranstionEndDelegate OnTransitionEnd;
  SectionStartDelegate OnSectionStart;
  LevelEndDelegate OnLevelEnd;
  EnterUpgradeDelegate OnEnterUpgrade;
  CurrencyCollectedDelegate OnCurrencyCollected;
  CurrencyChangedDelegate OnCurrencyChanged;
  WeaponCustomizeDelegate OnWeaponCustomize;
  HatCustomizeDelegate OnHatCustomize;
  PowerUpSelectedDelegate OnPowerUpSelected;
  UpgradedDelgate OnUpgraded;
  OfferDuelDelegate OnOfferDuel;
  ClaimedSuperWeaponDelegate OnClaimedSuperWeapon;

  void Start() override;

  void SetupLevel();
  void SpawnStage(bool first);
  EnemyController* SpawnEnemy(const EnemyData& data);
  void StartEnemySpawn();
  void StartSection();
  void CheckLevelProgress();

  // Power-up rooms.
  void EnterUpgrade(SelectionType type);
  void ExitUpgrade();
  // Applies a power-up card to the fighter and keeps it in the saved run (saved with the room's
  // clearing, not here).
  void HandlePowerUp(PowerUpTypes type);

  // The three permanent upgrade tracks. The caller takes the price.
  void HandleUpgrade(UpgradeType type);
  // The price of a track's next level, `level` being the levels already bought.
  [[nodiscard]] int GetUpgradeCost(int level) const;
  // Of the three tracks' next levels: the mean, rounded down, and the dearest (at least 250).
  [[nodiscard]] int GetAverageUpgradeCost() const;
  [[nodiscard]] int GetMostExpensiveUpgrade() const;
  // The saved level of a track: the number of its upgrades bought.
  [[nodiscard]] static int& SavedUpgradeLevel(SaveData& record, UpgradeType type);
  // The mission that counts a level of `type`, besides the count of every upgrade.
  [[nodiscard]] static MissionType UpgradeMission(UpgradeType type);

  // Duels: a new opponent in the duel statics, and the two ways into the duel arena.
  void SetupRandomPvpEnemy(const std::string& name);
  void ChallengeDuel();
  void AcceptDuel_RV();

  // The run's outcome and its economy.
  void OnEnemyDeath(EnemyController& enemy);
  void ExplodeCurrency(int amount, glm::vec3 position);
  void CollectCurrency(int amount);
  void UseCurrency(int amount);
  void SpawnHeartCheck(glm::vec3 position, float modifier);
  void IncreaseHitCombo();
  void ClearHitCombo() { HitCombo = 0; }
  // Half a step towards the next free weapon, saved; returns the step.
  float IncreaseUnlockProgress();
  void UnlockWeapon(WeaponType type);
  void GiveSuperWeapon();
  void Win();
  void Lose();
  void WinPvpDuel();
  // From the lose screen: back to the first chapter, or the same section with full health.
  void RestartLevel();
  void ReviveLevel();

 private:
  void HandBackControl();
  void EndRun(bool won);
  engine::Routine IncreaseUI(int coins);
  engine::Routine RunToNextSection();
  engine::Routine StartSpawningEnemies();
  engine::Routine RemoveEnemyFromCameraTarget(engine::Ref<engine::Transform> enemy);

  [[nodiscard]] const Section& CurrentSectionData() const;

  int CurrentEnemy = 0;
  bool EnemySpawning = false;
  bool RunEnded = false;  // won or lost: late deaths no longer move the flow
};

// The chance that a kill drops a heart for a fighter at `health` of `maxHealth`: none at full
// health, more for a badly hurt one.
[[nodiscard]] float HeartDropChance(int health, int maxHealth, float heartChance, float modifier);

}  // namespace game
