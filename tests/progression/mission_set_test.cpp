// The held set of three: drawn on a first launch, every 24 hours and on demand, paid for by
// the upgrade prices, claimed once.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "platform/engine/date_time.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {
namespace {

using engine::TimeSpan;

class MissionSetTest : public ::testing::Test {
 protected:
  // Fetched on each call, because several tests load the scene again and then need the current
  // controller.
  MissionController& controller() { return MissionController::Instance(); }
  std::vector<PlayerMissionData>& held() { return harness.save().PlayerMissionData; }
  std::vector<int> Rewards() {
    std::vector<int> rewards;
    for (const PlayerMissionData& mission : held()) rewards.push_back(mission.Reward);
    return rewards;
  }
  // The parsed value is taken without a check, so the stored stamp must be readable; the test with
  // an unreadable one calls this after a step has replaced it.
  engine::DateTime StoredExpiry() {
    return *engine::DateTime::ParseGeneral(SaveMgr::GetTimeStamp(TimeStamp::MISSIONEXPIREDTIME));
  }

  test_support::GameHarness harness;
};

TEST_F(MissionSetTest, AFirstLaunchDrawsTheStarterSetAndStartsADay) {
  harness.Boot();
  harness.Step();
  const std::vector<PlayerMissionData> starter = {
      {2, 0, false, 100}, {1, 0, false, 150}, {17, 0, false, 250}};
  EXPECT_EQ(held(), starter);
  EXPECT_TRUE(controller().Refreshed);
  // The time comes from the harness's clock, which lets the expiry be compared exactly rather than
  // within a margin.
  EXPECT_EQ(StoredExpiry(), harness.clock().Now() + TimeSpan::FromDays(1));
  EXPECT_NE(harness.SavedFileText().find("\"Id\":17"), std::string::npos);
}

TEST_F(MissionSetTest, ADrawnSetHoldsThreeDistinctMissionsPaidByTheUpgradePrices) {
  const struct {
    int level;  // of all three tracks
    std::vector<int> rewards;
  } cases[] = {
      {2, {50, 100, 150}},   // every price 100
      {7, {225, 450, 675}},  // every price 450
      // Prices saturated by absurd levels: the doubled cap stays the largest int.
      {100000, {1073741824, 2147483647, 2147483647}},
  };
  harness.Boot();
  harness.Step();
  // The rewards are half, once and one and a half times the price: 450 gives 225, 450 and 675. In
  // the saturated row the first is half of the largest int, rounded up, and the third stops at
  // that int instead of overflowing.
  for (const auto& c : cases) {
    harness.save().CurrentLevel = 3;
    harness.save().HealthUpgrade = harness.save().DamageUpgrade = harness.save().MoneyUpgrade =
        c.level;
    controller().RefreshMissions();
    ASSERT_EQ(held().size(), 3u);
    EXPECT_EQ(Rewards(), c.rewards) << c.level;
    // Three pairwise checks cover a set of three.
    EXPECT_NE(held()[0].Id, held()[1].Id);
    EXPECT_NE(held()[0].Id, held()[2].Id);
    EXPECT_NE(held()[1].Id, held()[2].Id);
  }
}

TEST_F(MissionSetTest, TheCountdownReplacesTheSetWhenItRunsOut) {
  harness.Boot();
  harness.Step();
  harness.save().CurrentLevel = 2;
  // Progress marks the old set: a newly drawn one starts at 0.
  held()[0].Progress = 1;
  // After 1.5 seconds the set must still be there; after 3.5 in total the countdown has run out,
  // and a new day has begun.
  controller().TimeLeft = TimeSpan::FromSeconds(3);
  harness.StepSeconds(1.5);
  EXPECT_EQ(held()[0].Progress, 1);
  harness.StepSeconds(2);
  EXPECT_EQ(held()[0].Progress, 0);
  EXPECT_GT(controller().TimeLeft, TimeSpan::FromHours(23));
}

TEST_F(MissionSetTest, ASetPastItsExpiryIsReplacedAtTheNextStart) {
  harness.Boot();
  harness.Step();
  harness.save().CurrentLevel = 2;
  held()[0].Progress = 1;
  // One hour past the day that the first start granted. The clock is moved without a step, so the
  // expiry is met by the start after the load.
  harness.clock().Advance(TimeSpan::FromHours(25));
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  EXPECT_EQ(held()[0].Progress, 0);
  EXPECT_EQ(StoredExpiry(), harness.clock().Now() + TimeSpan::FromDays(1));
}

TEST_F(MissionSetTest, AnExpiryThatCannotBeReadStartsAFreshDayAndKeepsTheMissions) {
  harness.Boot();
  const std::vector<PlayerMissionData> mine = {{3, 1, false, 77}, {4, 2, true, 88}};
  // The missions and the broken stamp go in between Boot and the first step, so that this step is
  // the one that meets them.
  held() = mine;
  SaveMgr::SetUpTimeStamp(TimeStamp::MISSIONEXPIREDTIME, "the day after tomorrow");
  harness.Step();
  EXPECT_EQ(held(), mine);
  EXPECT_EQ(StoredExpiry(), harness.clock().Now() + TimeSpan::FromDays(1));
  EXPECT_GT(controller().TimeLeft, TimeSpan::FromHours(23));
}

TEST_F(MissionSetTest, AnUnexpiredSetSurvivesARestart) {
  harness.Boot();
  harness.Step();
  harness.clock().Advance(TimeSpan::FromHours(5));
  held()[1].Progress = 4;
  SaveMgr::Save();
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  EXPECT_EQ(held()[1].Progress, 4);
  EXPECT_LE(controller().TimeLeft, TimeSpan::FromHours(19));
  // Five hours of the 24 have passed, which leaves 19; the three seconds allow for the countdown
  // during the steps.
  EXPECT_GT(controller().TimeLeft, TimeSpan::FromHours(19) - TimeSpan::FromSeconds(3));
}

TEST_F(MissionSetTest, OnlyAReachedUnclaimedMissionIsClaimable) {
  harness.Boot();
  harness.Step();
  EXPECT_FALSE(controller().IsMissionClaimable());
  held()[0].Progress = 2;  // "OPEN 2 CHESTS"
  EXPECT_TRUE(controller().IsMissionClaimable());
  held()[0].Claimed = true;
  // The other two missions are still at 0, so claiming the one reached leaves nothing to claim.
  EXPECT_FALSE(controller().IsMissionClaimable());
}

TEST_F(MissionSetTest, TheComboMissionCountsTheBestComboOfTheCurrentLevel) {
  harness.Boot();
  harness.Step();
  held() = {{17, 0, false, 100}};
  // The test relies on entry 17 being a combo mission, so a change in the table stops it here with
  // a clear cause.
  const auto& definition = controller().MissionData[17];
  ASSERT_EQ(definition.missionType, MissionType::COMBO);
  GameManager& manager = GameManager::Instance();
  for (int hit = 0; hit < 5; ++hit) manager.IncreaseHitCombo();
  EXPECT_EQ(held()[0].Progress, 5);
  SaveMgr::Save();
  harness.engine().scenes().Load("GameScene");  // the next level
  harness.Step();
  // The manager is fetched again, as the reference above belongs to the scene before the load. Its
  // combo starts from zero, and the first hit replaces the 5 with 1 rather than adding to it or
  // keeping the higher count.
  GameManager::Instance().IncreaseHitCombo();
  EXPECT_EQ(held()[0].Progress, 1);
}

}  // namespace
}  // namespace game
