// What a power-up card and an upgrade do to the fighter and the saved record, and what the
// upgrade tracks cost.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/player_controller.h"
#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/trace.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {
namespace {

// Boots a real game, then swaps in a small price table so that costs can be worked out by hand.
// Cards go through HandlePowerUp and upgrades through HandleUpgrade; the tests read the results
// from the fighter, the record, the file and the trace.
class PowerUpEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.Boot();
    harness.Step();
    // The content is copied and only the copy's prices are changed, then the database manager is
    // pointed at it. This must follow the boot, which loads the content being copied.
    prices = harness.session().content();
    prices.Tables.UpgradeCostDb = {{10, 20, 40}, 1.2f};
    DbMgr::Instance().Content = &prices;
  }

  GameManager& manager() { return GameManager::Instance(); }
  PlayerController& fighter() { return *manager().PlayerController; }
  // Counts how often an event has been raised since the capture began, including during the boot.
  int Raised(const std::string& name) {
    const auto events = trace.events();
    return static_cast<int>(std::count(events.begin(), events.end(), name));
  }

  engine::Trace::Capture trace;
  test_support::GameHarness harness;
  GameContent prices;
};

TEST_F(PowerUpEffectsTest, PricesFollowTheTableThenGrowOnItsLastPrice) {
  // Levels 0 to 2 read the table directly. Beyond it the price builds on the last entry, 40: the
  // expected figures match 40 plus 10 times 1.2 to the power of the level, cut to a whole number,
  // so 57.28 gives 57 and 60.736 gives 60.
  const struct { int level, cost; } cases[] = {{0, 10}, {2, 40}, {3, 57}, {4, 60}};
  for (const auto& c : cases) EXPECT_EQ(manager().GetUpgradeCost(c.level), c.cost) << c.level;
}

TEST_F(PowerUpEffectsTest, TheAverageAndTheDearestOfTheThreeNextLevels) {
  // Adds a price above 250, so that one case can exceed the floor. Averages drop the fraction: 10
  // + 20 + 40 is 70, and a third of it gives 23, while 300 + 20 + 40 gives 120.
  prices.Tables.UpgradeCostDb.Data = {10, 20, 40, 300};
  const struct {
    int health, damage, money, average, dearest;
  } cases[] = {
      {0, 1, 2, 23, 250},   // 10, 20, 40: the dearest is never below 250
      {3, 1, 2, 120, 300},  // 300, 20, 40
      {2, 0, 2, 30, 250},   // 40, 10, 40
  };
  for (const auto& c : cases) {
    harness.save().HealthUpgrade = c.health;
    harness.save().DamageUpgrade = c.damage;
    harness.save().MoneyUpgrade = c.money;
    EXPECT_EQ(manager().GetAverageUpgradeCost(), c.average) << c.health;
    EXPECT_EQ(manager().GetMostExpensiveUpgrade(), c.dearest) << c.health;
  }
}

TEST_F(PowerUpEffectsTest, HealingRestoresHalfTheMaximumRoundedToEvenAndSavesTheHealth) {
  // Half of 125 is 62.5 and goes down to 62, while half of 127 is 63.5 and goes up to 64. Rounding
  // halves upwards would give 63 for the first, and cutting them off would give 63 for the last.
  const struct { int maxHealth, heal; } cases[] = {{125, 62}, {130, 65}, {127, 64}};
  for (const auto& c : cases) {
    fighter().MaxHealth = c.maxHealth;
    // Low enough that the heal stays under the maximum, so the cap cannot hide a rounding error.
    fighter().CurrentHealth = 10;
    manager().HandlePowerUp(PowerUpTypes::Healing);
    EXPECT_EQ(fighter().CurrentHealth, 10 + c.heal) << c.maxHealth;
    EXPECT_EQ(harness.save().CurrentHealth, 10 + c.heal) << c.maxHealth;
  }
}

TEST_F(PowerUpEffectsTest, HealingNeverGoesAboveTheMaximum) {
  // Only 5 points are missing, far fewer than half the maximum, so the cap decides the result.
  fighter().CurrentHealth = fighter().MaxHealth - 5;
  manager().HandlePowerUp(PowerUpTypes::Healing);
  EXPECT_EQ(fighter().CurrentHealth, fighter().MaxHealth);
}

TEST_F(PowerUpEffectsTest, TakingDisarmTwiceCountsTwoAndArmsTheBonusOnTheFirst) {
  // The flag works in reverse: true is the starting value, and the first card sets it to false to
  // arm the bonus.
  ASSERT_TRUE(fighter().FirstDisarm);
  manager().HandlePowerUp(PowerUpTypes::DisarmChance);
  EXPECT_EQ(fighter().Disarm, 1);
  EXPECT_FALSE(fighter().FirstDisarm);
  manager().HandlePowerUp(PowerUpTypes::DisarmChance);
  EXPECT_EQ(fighter().Disarm, 2);
  EXPECT_FALSE(fighter().FirstDisarm);
}

TEST_F(PowerUpEffectsTest, ALaterDisarmCardDoesNotArmTheBonusAgain) {
  manager().HandlePowerUp(PowerUpTypes::DisarmChance);
  // Puts the flag back by hand. With one disarm card already counted, the next must leave it as it
  // is.
  fighter().FirstDisarm = true;  // the bonus spent on a roll
  manager().HandlePowerUp(PowerUpTypes::DisarmChance);
  EXPECT_TRUE(fighter().FirstDisarm);
}

TEST_F(PowerUpEffectsTest, EveryCardChangesItsOwnNumber) {
  struct Numbers {
    int damage, growth, piercing, bigHead, armor, heartHeal;
    float currencyDrop, heartChance;
  };
  // Takes a snapshot by value, so the numbers from before stay fixed while the cards are applied.
  const auto read = [&] {
    const PlayerController& f = fighter();
    return Numbers{f.Damage,       f.WeaponGrowth, f.PiercingDamage, f.BigHead,
                   f.CurrentArmor, f.HeartHeal,    f.CurrencyDrop,   f.HeartChance};
  };
  const Numbers before = read();
  // All eight cards are applied before anything is compared, so a card that also changed another's
  // number would upset that number's expected difference.
  for (PowerUpTypes type :
       {PowerUpTypes::Damage, PowerUpTypes::GrowWeapon, PowerUpTypes::GoldDigger,
        PowerUpTypes::HeartDrop, PowerUpTypes::HeartHeal, PowerUpTypes::PiercingDamage,
        PowerUpTypes::BigHead, PowerUpTypes::Armor}) {
    manager().HandlePowerUp(type);
  }
  const Numbers after = read();
  EXPECT_EQ(after.damage, before.damage + 2);
  EXPECT_EQ(after.growth, before.growth + 1);
  EXPECT_EQ(after.piercing, before.piercing + 1);
  EXPECT_EQ(after.bigHead, before.bigHead + 1);
  // Armor below zero counts as none, so the card adds its 35 to 0: a start of -1 would give 35,
  // not 34.
  EXPECT_EQ(after.armor, std::max(0, before.armor) + 35);
  EXPECT_EQ(after.heartHeal, before.heartHeal + 5);
  EXPECT_FLOAT_EQ(after.currencyDrop, before.currencyDrop + 0.1f);
  EXPECT_FLOAT_EQ(after.heartChance, before.heartChance + 0.05f);
}

TEST_F(PowerUpEffectsTest, ACardIsKeptInTheRunAndAnnouncedButNotWrittenYet) {
  // The file text is kept from before the cards, so the last check shows that only the record in
  // memory has changed.
  const std::string file = harness.SavedFileText();
  manager().HandlePowerUp(PowerUpTypes::BigHead);
  manager().HandlePowerUp(PowerUpTypes::BigHead);
  EXPECT_EQ(harness.save().CurrentPowerUps,
            (std::vector<PowerUpTypes>{PowerUpTypes::BigHead, PowerUpTypes::BigHead}));
  EXPECT_EQ(Raised("OnPowerUpSelected"), 2);
  EXPECT_EQ(harness.SavedFileText(), file);  // the room's clearing saves it
}

TEST_F(PowerUpEffectsTest, AHealthUpgradeRaisesTheMaximumAtOnce) {
  EXPECT_EQ(manager().PlayerMaxHealth, 100);
  // Three upgrades of 10 each take the maximum from 100 to 130. The manager and the fighter hold
  // this number separately, so both are checked.
  for (int i = 0; i < 3; ++i) manager().HandleUpgrade(UpgradeType::Health);
  EXPECT_EQ(manager().PlayerMaxHealth, 130);
  EXPECT_EQ(fighter().MaxHealth, 130);
  EXPECT_EQ(harness.save().HealthUpgrade, 3);
}

// Buying an upgrade recounts the fighter's numbers from the record; the run's gold cards count.
TEST_F(PowerUpEffectsTest, AnUpgradeBoughtMidRunKeepsTheGoldDiggerBonus) {
  manager().HandlePowerUp(PowerUpTypes::GoldDigger);
  manager().HandlePowerUp(PowerUpTypes::GoldDigger);
  const float withCards = fighter().CurrencyDrop;
  manager().HandleUpgrade(UpgradeType::Money);
  EXPECT_FLOAT_EQ(fighter().CurrencyDrop, withCards);
  // Pins the value as well as the equality: a base of 1 plus 0.1 for each of the two cards. Had
  // the recount dropped the cards, it would show here.
  EXPECT_FLOAT_EQ(fighter().CurrencyDrop, 1.2f);
}

TEST_F(PowerUpEffectsTest, AnUpgradeRaisesItsTrackSavesAndIsAnnounced) {
  manager().HandleUpgrade(UpgradeType::Damage);
  EXPECT_EQ(fighter().BaseDamage, 11);
  manager().HandleUpgrade(UpgradeType::Money);
  EXPECT_EQ(harness.save().DamageUpgrade, 1);
  EXPECT_EQ(harness.save().MoneyUpgrade, 1);
  EXPECT_EQ(harness.save().HealthUpgrade, 0);
  // Unlike a card, an upgrade reaches the file at once, so the text is searched without clearing a
  // section first.
  EXPECT_NE(harness.SavedFileText().find("\"DamageUpgrade\":1"), std::string::npos);
  EXPECT_NE(harness.SavedFileText().find("\"MoneyUpgrade\":1"), std::string::npos);
  EXPECT_EQ(Raised("OnUpgraded"), 2);
}

}  // namespace
}  // namespace game
