// The fighter taking hits, healing, gaining armour, rolling disarms and dying.
#include "combat/combat_fixture.h"
#include "combat/player_controller.h"
#include "platform/engine/random.h"
#include "platform/engine/trace.h"
#include "platform/ui/text.h"
#include "support/traced_lines.h"
#include "ui/damage_text_ui.h"
#include "ui/ui_healthbar.h"

namespace game {
namespace {

// Gives every test here a fighter that has been through SetupPlayer. The two parameterised suites
// build on it too.
class PlayerCombatTest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    Load([this](engine::Scene& scene) { fighter_ = &AddFighter(scene); });
    fighter_->SetupPlayer();
    Frames(1);
    // Whatever setup and the first frame played or requested is dropped, so the tests can count
    // sounds and haptics from zero.
    haptics_.requests.clear();
    audio_.played.clear();
  }

  // The text of the damage number on show, or "" when none is.
  std::string ShownNumber() {
    const auto* number = engine_.activeScene().FindObjectOfType<DamageTextUI>();
    return number && number->Text ? number->Text->text : std::string();
  }

  PlayerController* fighter_ = nullptr;
};

// None means no haptic request at all. Vibration is a request with its vibration flag set, and its
// preset is then not looked at.
enum class Feel { None, Heavy, Medium, Vibration };

// The armour and health before a hit, its size, and what must be left. armorAfter may be negative,
// because a breaking hit is not clamped in the fighter's own field.
struct HitCase {
  const char* name;
  int armor, health, hit;
  int armorAfter, healthAfter;
  const char* number;  // the damage number shown
  Feel feel;
};

class PlayerHitTest : public PlayerCombatTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(PlayerHitTest, ArmourOrHealthTakesTheHitWhichIsShownHeardAndFelt) {
  const HitCase& c = GetParam();
  // Both fields are written directly, so each case starts from exact numbers without passing
  // through GiveArmor or Heal.
  fighter_->CurrentArmor = c.armor;
  fighter_->CurrentHealth = c.health;
  fighter_->TakeDamage(c.hit);
  EXPECT_EQ(fighter_->CurrentArmor, c.armorAfter);
  EXPECT_EQ(fighter_->CurrentHealth, c.healthAfter);
  // The fighter is dead once health is below 1, so a hit that leaves exactly 0 kills.
  EXPECT_EQ(fighter_->IsDead, c.healthAfter < 1);
  EXPECT_EQ(ShownNumber(), c.number);
  ASSERT_EQ(audio_.played.size(), 1u);
  EXPECT_EQ(audio_.played[0].clip, "ImpactSound");
  // Returning here also keeps the checks below from reading the first entry of an empty list.
  if (c.feel == Feel::None) {
    EXPECT_TRUE(haptics_.requests.empty());
    return;
  }
  ASSERT_EQ(haptics_.requests.size(), 1u);
  EXPECT_EQ(haptics_.requests[0].vibration, c.feel == Feel::Vibration);
  if (c.feel != Feel::Vibration) {
    EXPECT_EQ(haptics_.requests[0].preset, c.feel == Feel::Heavy
                                               ? engine::HapticPreset::kHeavyImpact
                                               : engine::HapticPreset::kMediumImpact);
  }
}

// Armour takes half the hit, with ties going to the even number: 15 gives 7.5, so 8, and 10 armour
// drops to 2; 1 gives 0.5, so 0, and nothing is lost. A hit of 10 on 3 armour takes 5 and leaves
// -2, and the missing 2 is not passed on to health. Without armour the full 30 comes off health.
// The number shown is what was taken, not the size of the hit.
INSTANTIATE_TEST_SUITE_P(
    Hits, PlayerHitTest,
    ::testing::Values(HitCase{"ArmourTakesHalfRoundedToEven", 10, 100, 15, 2, 100, "8",
                              Feel::Heavy},
                      HitCase{"AHalfOfOneRoundsToNothing", 1, 100, 1, 1, 100, "0", Feel::Heavy},
                      HitCase{"ArmourBreaksBelowZero", 3, 100, 10, -2, 100, "5", Feel::None},
                      HitCase{"HealthTakesTheWholeHit", 0, 100, 30, 0, 70, "30", Feel::Medium},
                      HitCase{"TheLastHealthDies", 0, 5, 5, 0, 0, "5", Feel::Vibration}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerCombatTest, BrokenArmourIsPutAwayAndSavedAsNoneSoTheNextHitGoesToHealth) {
  fighter_->GiveArmor(3);
  // The save is given a non-zero value by hand, so the 0 found later must have been written when
  // the armour broke.
  SaveMgr::SaveData->CurrentArmor = 3;
  ASSERT_TRUE(fighter_->PlayerSkin->Armor->activeSelf());
  fighter_->TakeDamage(10);
  EXPECT_FALSE(fighter_->PlayerSkin->Armor->activeSelf());
  EXPECT_EQ(SaveMgr::SaveData->CurrentArmor, 0);
  // Half of the first hit, 5, took the armour from 3 to -2. Negative armour counts as none, so
  // this hit goes to health in full: 100 - 10 = 90.
  fighter_->TakeDamage(10);
  EXPECT_EQ(fighter_->CurrentHealth, 90);
}

TEST_F(PlayerCombatTest, EveryHitIsTracedWithItsSourceAndWhatIsLeft) {
  engine::Trace::Capture trace;
  fighter_->TakeDamage(12);
  fighter_->GiveArmor(20);
  // Half of 8 is 4, so armour goes from 20 to 16 and health stays at the 88 left by the first hit.
  // That first call named no source and is traced as melee.
  fighter_->TakeDamage(8, DamageSource::Arrow);
  const auto hits = test_support::TracedLines(trace, "PlayerDamaged");
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0]["amount"], 12);
  EXPECT_EQ(hits[0]["by"], "melee");
  EXPECT_EQ(hits[0]["health"], 88);
  EXPECT_EQ(hits[0]["armor"], 0);
  EXPECT_EQ(hits[1]["by"], "arrow");
  EXPECT_EQ(hits[1]["health"], 88);
  EXPECT_EQ(hits[1]["armor"], 16);
}

// 90 + 25 would be 115 and stops at the maximum; 40 + 25 gives a plain 65; 65 - 80 would be -15
// and stops at 0.
TEST_F(PlayerCombatTest, HealingNeverPassesTheMaximumNorFallsBelowZero) {
  fighter_->CurrentHealth = 90;
  fighter_->Heal(25);
  EXPECT_EQ(fighter_->CurrentHealth, fighter_->MaxHealth);
  fighter_->CurrentHealth = 40;
  fighter_->Heal(25);
  EXPECT_EQ(fighter_->CurrentHealth, 65);
  fighter_->Heal(-80);
  EXPECT_EQ(fighter_->CurrentHealth, 0);
}

TEST_F(PlayerCombatTest, ArmourNeverPassesTheMaximumAndShowsItsModel) {
  fighter_->CurrentArmor = 80;
  // 80 + 50 would be 130, so the cap of 100 applies.
  fighter_->GiveArmor(50);
  EXPECT_EQ(fighter_->CurrentArmor, 100);
  EXPECT_TRUE(fighter_->PlayerSkin->Armor->activeSelf());
}

TEST_F(PlayerCombatTest, DeathLosesTheRunOnceAndStopsTheWeapon) {
  engine::Trace::Capture trace;
  // A hit equal to the remaining health is enough to kill, as there is no armour to halve it.
  fighter_->TakeDamage(fighter_->CurrentHealth);
  ASSERT_TRUE(fighter_->IsDead);
  EXPECT_FALSE(fighter_->enabled());
  EXPECT_FALSE(fighter_->Tip->gameObject().activeSelf());
  EXPECT_FALSE(fighter_->Collider->enabled());
  fighter_->TakeDamage(10);  // disabled now: ignored
  const std::vector<std::string> events = trace.events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "PlayerDamaged"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "OnLevelEnd"), 1);
}

// The first u the shared source draws after Seed(seed).
float FirstDraw(std::uint64_t seed) {
  // Uses a generator of its own, so looking for a seed does not advance the shared one.
  return engine::Random(seed).Value();
}

// A seed whose first draw lies in (low, high].
std::uint64_t SeedDrawingBetween(float low, float high) {
  // Tries seeds in order from 1, so a given range leads to the same seed on every run. The range
  // must be one that a draw can fall in, or the search would not end.
  std::uint64_t seed = 1;
  while (FirstDraw(seed) <= low || FirstDraw(seed) > high) ++seed;
  return seed;
}

// One roll: the number of disarm power-ups held, the enemy's modifier, the range the draw is
// forced into, and the expected outcome.
struct DisarmCase {
  const char* name;
  int disarm;
  bool bonusPending;  // a disarm-chance power-up has just brought Disarm to 1
  float modifier;
  float low, high;  // the draw
  bool disarms;
};

class DisarmRollTest : public PlayerCombatTest, public ::testing::WithParamInterface<DisarmCase> {};

TEST_P(DisarmRollTest, TheRollSucceedsWhenModifierAndDrawStayWithinTheChance) {
  const DisarmCase& c = GetParam();
  fighter_->Disarm = c.disarm;
  // FirstDisarm is true once the bonus roll has been used, hence the negation.
  fighter_->FirstDisarm = !c.bonusPending;
  engine::Random::Shared().Seed(SeedDrawingBetween(c.low, c.high));
  EXPECT_EQ(fighter_->GetDisarmChance(c.modifier), c.disarms);
}

INSTANTIATE_TEST_SUITE_P(
    Rolls, DisarmRollTest,
    ::testing::Values(DisarmCase{"NoPowerUpNeverDisarms", 0, true, -5, 0, 1, false},
                      DisarmCase{"OnePowerUpWithinFivePercent", 1, false, 0, 0, 0.05f, true},
                      DisarmCase{"OnePowerUpPastFivePercent", 1, false, 0, 0.05f, 0.1f, false},
                      DisarmCase{"TwoPowerUpsWithinTenPercent", 2, false, 0, 0.05f, 0.1f, true},
                      DisarmCase{"TheBonusRollWithinFiftyFive", 1, true, 0, 0.5f, 0.55f, true},
                      DisarmCase{"TheBonusRollPastFiftyFive", 1, true, 0, 0.55f, 0.6f, false},
                      DisarmCase{"AHardEnemyYieldsOnlyToTheBonus", 1, true, 0.1f, 0.4f, 0.45f,
                                 true},
                      DisarmCase{"AHardEnemyResistsLaterRolls", 1, false, 0.1f, 0, 0.01f, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayerCombatTest, TheBonusIsSpentByTheFirstRollAlone) {
  fighter_->Disarm = 1;
  fighter_->FirstDisarm = false;
  // A draw in this range passes against 0.55 with the bonus and fails against 0.05 without it, so
  // the same seed must give two different answers.
  const std::uint64_t seed = SeedDrawingBetween(0.05f, 0.55f);
  engine::Random::Shared().Seed(seed);
  EXPECT_TRUE(fighter_->GetDisarmChance(0));
  EXPECT_TRUE(fighter_->FirstDisarm);
  engine::Random::Shared().Seed(seed);  // the same draw again, now without the bonus
  EXPECT_FALSE(fighter_->GetDisarmChance(0));
}

TEST_F(PlayerCombatTest, ALevelStartedWithThePowerUpSavedGetsNoBonus) {
  SaveMgr::SaveData->CurrentPowerUps = {PowerUpTypes::DisarmChance};
  // The fighter from SetUp read the save before the power-up was put in it, so a second one is
  // built to go through setup with the changed record.
  PlayerController& again =
      BuildFighter(engine_.activeScene(), templates_, test_support::ShippedContent().PlayerSkin);
  again.SetupPlayer();
  EXPECT_EQ(again.Disarm, 1);
  EXPECT_TRUE(again.FirstDisarm);
}

}  // namespace
}  // namespace game
