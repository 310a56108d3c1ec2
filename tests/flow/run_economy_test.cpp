/*
 * Checks what a run earns and counts: coins, hearts, combos, weapons and mission progress. The
 * tests do not fight; they set values on the fighter or the record in memory, call the game
 * manager directly and read the result back from the manager, the record, the saved file or the
 * event trace. Missions have to be held before the action that should count for them. A kill's
 * gold arrives in two stages: CollectedCurrency has it as soon as the call returns, while the
 * balance in the record gets it only after the engine has been stepped for a while.
 */
#include "core/object_pooler.h"
#include "flow/run_outcome_fixture.h"
#include "progression/cash_collect.h"
#include "progression/heart_collect.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

using RunEconomyTest = RunOutcomeTest;

// The second and third cases fall on a half and tell the rounding apart: 5 x 1.5 is 7.5 and pays
// 8, 5 x 0.5 is 2.5 and pays 2. Rounding halves up would pay 3 for the latter.
TEST_F(RunEconomyTest, AKillPaysItsGoldScaledByTheDropAndTheMoneyUpgradeRoundedToEven) {
  const struct {
    int gold;
    float currencyDrop;
    int moneyUpgrade;
    int paid;
  } cases[] = {{5, 1.0f, 3, 6}, {5, 1.5f, 0, 8}, {5, 0.5f, 0, 2}, {5, 0.5f, 10, 4}};
  for (const auto& c : cases) {
    // Cleared for each case so that the sum read below belongs to this kill alone.
    manager().CollectedCurrency = 0;
    fighter().CurrencyDrop = c.currencyDrop;
    harness.save().MoneyUpgrade = c.moneyUpgrade;
    manager().ExplodeCurrency(c.gold, {0, 1, 0});
    EXPECT_EQ(manager().CollectedCurrency, c.paid)
        << c.gold << " x " << c.currencyDrop << " with upgrade " << c.moneyUpgrade;
  }
}

// The two looks at 0.7 and 0.8 seconds bracket the moment of payment: the balance is still 10 at
// the first and 10 + 7 at the second.
TEST_F(RunEconomyTest, TheCoinsReachTheBalanceThreeQuartersOfASecondAfterTheKill) {
  fighter().CurrencyDrop = 1;
  harness.save().Currency = 10;
  manager().ExplodeCurrency(7, AnEnemy().transform().position());
  harness.StepSeconds(0.7);
  EXPECT_EQ(harness.save().Currency, 10);
  harness.StepSeconds(0.1);
  EXPECT_EQ(harness.save().Currency, 17);
  const auto events = trace.events();
  EXPECT_NE(std::find(events.begin(), events.end(), "OnCurrencyCollected"), events.end());
}

TEST_F(RunEconomyTest, AKillThrowsTenCoinsThatFlyIntoTheFighter) {
  manager().ExplodeCurrency(5, AnEnemy().transform().position());
  // The pointers are kept to look at the same coins half a second later; they are not used again
  // after the longer wait, when the coins have gone.
  std::vector<CashCollect*> coins;
  for (CashCollect* coin : harness.engine().activeScene().FindObjectsOfType<CashCollect>()) {
    coins.push_back(coin);
  }
  ASSERT_EQ(coins.size(), 10u);
  harness.StepSeconds(0.5);
  for (CashCollect* coin : coins) EXPECT_FALSE(coin->Vacuum);  // still tumbling
  harness.StepSeconds(2);
  EXPECT_TRUE(harness.engine().activeScene().FindObjectsOfType<CashCollect>().empty());
}

// The step lies at half health: 49 of 100 gives 0.25, while 50 already gives 0.1. At full health
// the chance is 0 even with a bonus and a modifier of 0.5 each.
TEST_F(RunEconomyTest, AHeartIsLikelierTheWorseTheFighterIsHurtAndNeverAtFullHealth) {
  const struct {
    int health;
    float heartChance, modifier, chance;
  } cases[] = {{40, 0, 0, 0.25f},    {60, 0, 0, 0.1f},   {100, 0, 0, 0},
               {50, 0, 0, 0.1f},     {49, 0, 0, 0.25f},  {99, 0.1f, 0.2f, 0.25f},
               {100, 0.5f, 0.5f, 0}, {10, 0.2f, 0, 0.5f}};
  for (const auto& c : cases) {
    EXPECT_NEAR(HeartDropChance(c.health, 100, c.heartChance, c.modifier), c.chance, 1e-6f)
        << c.health << " of 100, bonus " << c.heartChance << ", modifier " << c.modifier;
  }
}

TEST_F(RunEconomyTest, NoHeartDropsForAFighterAtFullHealthAndSomeDoForAHurtOne) {
  const auto hearts = [&] {
    return harness.engine().activeScene().FindObjectsOfType<HeartCollect>().size();
  };
  // Full health is tried first, because the count covers whatever lies in the scene and hearts
  // dropped for the hurt fighter would spoil the zero.
  fighter().CurrentHealth = fighter().MaxHealth;
  for (int kill = 0; kill < 50; ++kill) manager().SpawnHeartCheck({0, 1, 0}, 0.5f);
  EXPECT_EQ(hearts(), 0u);
  fighter().CurrentHealth = 1;
  for (int kill = 0; kill < 20; ++kill) manager().SpawnHeartCheck({0, 1, 0}, 0.5f);
  EXPECT_GT(hearts(), 0u);
}

// Ten hits, a wound and three more leave a running combo of 3; had the wound not ended it, it
// would stand at 13.
TEST_F(RunEconomyTest, DamageEndsTheComboButNotTheBestOfTheRun) {
  HoldMissions({MissionOf(MissionType::COMBO)});
  for (int hit = 0; hit < 10; ++hit) manager().IncreaseHitCombo();
  EXPECT_EQ(Progress(0), 10);
  // The fixture stops in the menu, so the fighter is switched on by hand before being hit.
  fighter().SetEnabled(true);
  fighter().TakeDamage(1);
  for (int hit = 0; hit < 3; ++hit) manager().IncreaseHitCombo();
  EXPECT_EQ(manager().HitCombo, 3);
  EXPECT_EQ(manager().HighestHitCombo, 10);
  EXPECT_EQ(Progress(0), 10);  // the best combo of the level
}

// Katana is unlocked twice and still appears once in the list. The file stores the weapon as its
// enum number, 4, so renumbering WeaponType would change what existing records mean.
TEST_F(RunEconomyTest, UnlockingAnOwnedWeaponOnlyWearsIt) {
  manager().UnlockWeapon(WeaponType::SafetyFoil);
  manager().UnlockWeapon(WeaponType::Katana);
  manager().UnlockWeapon(WeaponType::Katana);
  const auto& owned = harness.save().UnlockedWeapons;
  EXPECT_EQ(owned.size(), 2u);
  EXPECT_EQ(harness.save().CurrentWeapon, WeaponType::Katana);
  EXPECT_NE(harness.SavedFileText().find("\"CurrentWeapon\":4"), std::string::npos);
}

TEST_F(RunEconomyTest, TheUnlockBarGrowsByHalfAndIsSaved) {
  // The call returns the new value. One half is exact in binary, so plain equality is enough.
  EXPECT_EQ(manager().IncreaseUnlockProgress(), 0.5f);
  EXPECT_EQ(harness.save().UnlockProgress, 0.5f);
  EXPECT_NE(harness.SavedFileText().find("\"UnlockProgress\":0.5"), std::string::npos);
}

TEST_F(RunEconomyTest, TheSuperWeaponArmsTheFighterAndCounts) {
  HoldMissions({MissionOf(MissionType::SUPERWEAPON)});
  fighter().CurrentArmor = 0;
  manager().GiveSuperWeapon();
  EXPECT_TRUE(GameManager::SuperWeapon);
  EXPECT_EQ(fighter().CurrentArmor, 50);
  EXPECT_EQ(Progress(0), 1);
  const auto events = trace.events();
  EXPECT_NE(std::find(events.begin(), events.end(), "OnClaimedSuperWeapon"), events.end());
}

TEST_F(RunEconomyTest, AKillCountsForTheMissionsAndTheTargetsLeft) {
  // Progress takes the position in this list: 0 is the kill mission, 1 the combo mission, which a
  // kill without a hit must leave at 0.
  HoldMissions({MissionOf(MissionType::ENEMYKILLED), MissionOf(MissionType::COMBO)});
  manager().EnemiesRemaining = 3;
  manager().OnEnemyDeath(AnEnemy());
  EXPECT_EQ(manager().EnemiesRemaining, 2);
  EXPECT_EQ(Progress(0), 1);
  EXPECT_EQ(Progress(1), 0);
  EXPECT_EQ(UIPanelTop::Instance()->TargetsRemainingText->text, "2");
}

TEST_F(RunEconomyTest, CardsAndUpgradesCountTheirMissions) {
  HoldMissions({MissionOf(MissionType::OPENCHEST), MissionOf(MissionType::UPGRADE),
                MissionOf(MissionType::UPGRADEHEALTH)});
  manager().HandlePowerUp(PowerUpTypes::Damage);
  manager().HandleUpgrade(UpgradeType::Health);
  manager().HandleUpgrade(UpgradeType::Damage);
  EXPECT_EQ(Progress(0), 1);  // one card taken
  EXPECT_EQ(Progress(1), 2);  // every level of any track
  EXPECT_EQ(Progress(2), 1);  // the health track's level only
}

}  // namespace
}  // namespace game
