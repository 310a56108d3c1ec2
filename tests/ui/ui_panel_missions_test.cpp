/*
 * Checks the missions panel: how rows show progress, how a reward is claimed, the countdown, and
 * how a new set is drawn. Tests put missions straight into the live save, open the panel so that
 * the rows are filled from them, and press buttons through the harness. Row i shows entry i of the
 * saved list, whose Id is an index into MissionController's table. Adverts are faked, and each
 * test picks whether they are watched through.
 */
#include "ui/ui_panel_missions.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "support/game_harness.h"
#include "ui/countdown_text.h"

namespace game {
namespace {

using engine::TimeSpan;
using test_support::AdMediationFake;

class UIPanelMissionsTest : public ::testing::Test {
 protected:
  // Boots without writing a save file, so each test starts as a first launch and then replaces
  // what it needs.
  UIPanelMissionsTest() {
    harness.Boot();
    harness.Step();
  }
  UIPanelMissions& panel() { return *UIPanelMissions::Instance(); }
  MissionUI& row(int index) { return *panel().MissionListItem[index]; }
  // A reference into the live save, not a copy. Assign to it before opening the panel, which fills
  // its rows from it.
  std::vector<PlayerMissionData>& held() { return harness.save().PlayerMissionData; }
  static bool Shown(const engine::Component& part) { return part.gameObject().activeInHierarchy(); }

  test_support::GameHarness harness;
};

TEST_F(UIPanelMissionsTest, RowsShowTheRulesRewardAndProgress) {
  // The fields are id, progress, claimed and reward. The first entry has 3 of 10 kills and fills
  // 0.3 of its bar; the last is already claimed, so its bar is full and only the check mark
  // remains.
  held() = {{1, 3, false, 150}, {0, 0, false, 40}, {17, 5, true, 250}};
  UIPanelMissions::Open();
  EXPECT_EQ(row(0).DescText->text, "KILL 10 ENEMIES");
  EXPECT_EQ(row(0).CurrencyEarned->text, "150");
  EXPECT_EQ(row(0).ProgressCountText->text, "3/10");
  EXPECT_FLOAT_EQ(row(0).Fill->fillAmount, 0.3f);
  EXPECT_FALSE(Shown(*row(0).ClaimButton));
  EXPECT_TRUE(row(0).CurrencyPanel->activeInHierarchy());

  EXPECT_EQ(row(2).ProgressCountText->text, "COMPLETED!");
  EXPECT_FLOAT_EQ(row(2).Fill->fillAmount, 1);
  EXPECT_TRUE(row(2).CheckImage->activeInHierarchy());
  EXPECT_FALSE(row(2).CurrencyPanel->activeInHierarchy());
  EXPECT_FALSE(Shown(*row(2).ClaimButton));
}

TEST_F(UIPanelMissionsTest, ProgressPastTheRequirementIsClaimableAndPaysOnce) {
  held() = {{1, 12, false, 150}, {0, 0, false, 40}, {2, 0, false, 60}};
  harness.save().Currency = 10;
  // Opening repeatedly must not pile up click handlers on the claim button. One press has to take
  // the currency from 10 to 160, and a later direct call to ClaimReward must leave it there.
  for (int opening = 0; opening < 3; ++opening) {
    UIPanelMissions::Open();
    UIPanelMissions::Close();
  }
  UIPanelMissions::Open();
  harness.Step();
  EXPECT_EQ(row(0).ProgressCountText->text, "12/10");
  EXPECT_GE(row(0).Fill->fillAmount, 1);
  ASSERT_TRUE(harness.ClickButton("ClaimButton"));
  // Gives the panel time to redraw the claimed row, whose claim button must then be gone.
  harness.Step(2);
  EXPECT_EQ(harness.save().Currency, 160);
  EXPECT_TRUE(held()[0].Claimed);
  EXPECT_EQ(row(0).ProgressCountText->text, "COMPLETED!");
  EXPECT_FALSE(harness.ClickButton("ClaimButton"));
  row(0).ClaimReward(1, 0, 150);  // a stale handler
  EXPECT_EQ(harness.save().Currency, 160);
  EXPECT_NE(harness.SavedFileText().find("\"Claimed\":true"), std::string::npos);
}

TEST_F(UIPanelMissionsTest, TheTimerShowsWhatIsLeftOfTheDay) {
  const struct {
    TimeSpan left;
    const char* shown;
  } cases[] = {
      {TimeSpan::FromSeconds(2 * 3600 + 5 * 60), "New missions in: 2h 5m"},
      {TimeSpan::FromSeconds(3600 + 30 * 60 + 20), "New missions in: 30m 20s"},
      {TimeSpan::FromSeconds(119), "New missions in: 59s "},
      {TimeSpan::FromSeconds(120), "New missions in: 2m 0s"},
      // A period just begun shows the full day, not the moment's "0s".
      {TimeSpan::FromDays(1), "New missions in: 24h 0m"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownText(UIPanelMissions::kTimerPrefix, c.left), c.shown);
  }
  UIPanelMissions::Open();
  // Set while the panel is already open, so the caption has to follow the controller on the next
  // step.
  MissionController::Instance().TimeLeft = TimeSpan::FromSeconds(3600 + 30 * 60 + 20);
  harness.Step();
  EXPECT_EQ(panel().TimerText->text, "New missions in: 30m 20s");
}

TEST_F(UIPanelMissionsTest, AWatchedAdvertDrawsAFreshSetAndAnUnwatchedOneChangesNothing) {
  harness.save().CurrentLevel = 3;
  held() = {{1, 12, true, 150}, {0, 4, false, 40}, {2, 1, false, 60}};
  // held() refers to the live list, so a real copy is needed to notice a change after the advert.
  const std::vector<PlayerMissionData> before = held();
  UIPanelMissions::Open();
  harness.services().ads->showAnswer = AdMediationFake::ShowAnswer::ClosedEarly;
  ASSERT_TRUE(harness.ClickButton("RefreshButton"));
  harness.StepSeconds(0.2);
  EXPECT_EQ(held(), before);

  harness.services().ads->showAnswer = AdMediationFake::ShowAnswer::WatchedThrough;
  // Each advert is used up by showing it, so without this wait the second press could find none
  // ready.
  harness.StepSeconds(0.2);  // the next advert loads
  ASSERT_TRUE(harness.ClickButton("RefreshButton"));
  harness.StepSeconds(0.2);
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "missionRefresh");
  ASSERT_EQ(held().size(), 3u);
  for (const PlayerMissionData& mission : held()) EXPECT_EQ(mission.Progress, 0);
  // The panel stays open throughout, so the rows have to be refilled as soon as the new set is
  // drawn.
  EXPECT_EQ(row(0).DescText->text,
            MissionController::Instance().MissionData[held()[0].Id].missionRules);
}

TEST_F(UIPanelMissionsTest, AnEmptySetIsRedrawnWhenThePanelOpens) {
  held().clear();
  // Has to exist before the panel opens, because the message is logged during Open.
  const engine::LogCapture log;
  UIPanelMissions::Open();
  EXPECT_EQ(held().size(), 3u);
  EXPECT_TRUE(log.Contains("Mission data broken, refreshing..."));
}

TEST_F(UIPanelMissionsTest, ClosingClearsTheNewSetMarker) {
  // The set drawn on the first launch counts as new, which gives the marker something to clear.
  // One opening and closing is enough.
  EXPECT_TRUE(MissionController::Instance().Refreshed);
  UIPanelMissions::Open();
  UIPanelMissions::Close();
  EXPECT_FALSE(MissionController::Instance().Refreshed);
}

}  // namespace
}  // namespace game
