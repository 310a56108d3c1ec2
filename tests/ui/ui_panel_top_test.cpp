/*
 * Checks what the top panel displays: the best-run line, the currency counter, the enemies left
 * and its fading group. Tests write the save or the manager's enemy count first and then open the
 * panel or raise a manager event, since that trigger makes the panel read the new values. Stepping
 * the clock with Seconds lets a test sample the currency roll midway and after its end.
 */
#include "ui/ui_panel_top.h"

#include "ui/interface_fixture.h"

namespace game {
namespace {

using test_support::InterfaceFixture;

class UIPanelTopTest : public InterfaceFixture {
 protected:
  UIPanelTop& top = *UIPanelTop::Instance();
  SaveData& saved = *SaveMgr::SaveData;
};

TEST_F(UIPanelTopTest, TheBestLineNamesTheBestChapterAndPartFromOneAndTheRuns) {
  // Chapter and section are stored from zero and shown from one, so 2 and 4 read as 3 and 5, while
  // the run count is shown unchanged.
  saved.BestChapter = 2;
  saved.BestSection = 4;
  saved.Attempts = 7;
  UIPanelTop::Open();
  EXPECT_EQ(top.BestText->text, "BEST: CHAPTER 3, PART 5\nTOTAL RUNS: 7");
}

TEST_F(UIPanelTopTest, TheBestLineShowsOnlyAtTheStartOfARunOfAPlayerPastTheFirstChapter) {
  const struct {
    int bestChapter, chapter, section;
    bool shown;
  } cases[] = {
      {1, 0, 0, true}, {3, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 2, false}};
  for (const auto& c : cases) {
    saved.BestChapter = c.bestChapter;
    saved.CurrentLevel = c.chapter;
    saved.CurrentSection = c.section;
    UIPanelTop::Open();
    EXPECT_EQ(top.BestText->gameObject().activeSelf(), c.shown)
        << c.bestChapter << " " << c.chapter << " " << c.section;
  }
  top.ToggleBest(false);
  EXPECT_FALSE(top.BestText->gameObject().activeSelf());
}

TEST_F(UIPanelTopTest, SpendingRollsTheCounterAndCollectingJumpsIt) {
  saved.Currency = 400;
  UIPanelTop::Open();
  EXPECT_EQ(top.CurrencyText->text, "400");

  saved.Currency = 250;
  // The arguments are the new total, the old total and the difference: 400 - 150 = 250.
  manager->OnCurrencyChanged.Raise(250, 400, 150);
  Seconds(0.12);
  const int halfway = std::stoi(top.CurrencyText->text);
  EXPECT_LT(halfway, 400);
  EXPECT_GT(halfway, 250);
  Seconds(0.2);
  EXPECT_EQ(top.CurrencyText->text, "250");

  // No time passes between this event and the check, so the counter must take the saved total at
  // once.
  saved.Currency = 262;
  manager->OnCurrencyCollected.Raise(12);
  EXPECT_EQ(top.CurrencyText->text, "262");
}

TEST_F(UIPanelTopTest, ACollectionDuringARollIsNotOverwrittenByIt) {
  manager->OnCurrencyChanged.Raise(100, 500, 400);
  saved.Currency = 130;
  manager->OnCurrencyCollected.Raise(30);
  // The roll from 500 down to 100 would be over by now, so any late step of it would have replaced
  // the 130.
  Seconds(0.3);
  EXPECT_EQ(top.CurrencyText->text, "130");
}

TEST_F(UIPanelTopTest, ASectionShowsTheEnemiesLeftAndACheckOnceNoneAre) {
  EXPECT_FALSE(top.TargetsRemaining->activeSelf());
  manager->EnemiesRemaining = 2;
  manager->OnSectionStart.Raise();
  EXPECT_TRUE(top.TargetsRemaining->activeSelf());
  EXPECT_FALSE(top.SettingsButton->gameObject().activeSelf());
  EXPECT_EQ(top.TargetsRemainingText->text, "2");
  EXPECT_TRUE(top.TargetsRemainingText->gameObject().activeSelf());
  EXPECT_FALSE(top.TargetsCheck->activeSelf());

  manager->EnemiesRemaining = 0;
  top.UpdateTargetsRemaining();
  EXPECT_FALSE(top.TargetsRemainingText->gameObject().activeSelf());
  EXPECT_TRUE(top.TargetsCheck->activeSelf());

  manager->EnemiesRemaining = 3;
  // This event alone must refresh the count, without a call to UpdateTargetsRemaining.
  manager->OnTransitionEnd.Raise();
  EXPECT_EQ(top.TargetsRemainingText->text, "3");
}

TEST_F(UIPanelTopTest, AllButTheCurrencyCanStepAside) {
  top.ToggleAllButCurrency(false);
  EXPECT_EQ(top.GroupContent->alpha, 0);
  EXPECT_FALSE(top.GroupContent->interactable);
  EXPECT_FALSE(top.GroupContent->blocksRaycasts);
  // Fading a group also fades its children, so the currency text has to sit outside it to stay
  // visible.
  EXPECT_FALSE(top.CurrencyText->transform().IsChildOf(top.GroupContent->transform()));
  top.ToggleAllButCurrency(true);
  EXPECT_EQ(top.GroupContent->alpha, 1);
  EXPECT_TRUE(top.GroupContent->interactable);
}

}  // namespace
}  // namespace game
