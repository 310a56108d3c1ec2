/*
 * Loses runs through the game manager and checks the lose panel: its texts, power-up icons and
 * where its restart and continue buttons lead, in a normal run and in a duel. A test first
 * prepares the save or the duel flag, reloads the scene where the new scene must start from that
 * state, and then loses. Leaving the panel loads another scene, so lose() looks the panel up
 * afresh on each call.
 */
#include "ui/ui_panel_lose.h"

#include "combat/line_draw.h"
#include "flow/run_outcome_fixture.h"
#include "platform/ui/rect_transform.h"
#include "services/ad_manager.h"

namespace game {
namespace {

class UIPanelLoseTest : public RunOutcomeTest {
 protected:
  UIPanelLose& lose() { return *UIPanelLose::Instance(); }
  // The panel does not have to open in the same frame as the loss, so the harness steps until it
  // does, up to a limit. It stops as soon as the panel is open, which lets callers measure delays
  // from that moment.
  void LoseTheRun() {
    manager().Lose();
    ASSERT_TRUE(harness.StepUntil([] { return UIPanelLose::IsOpen(); }, 3));
  }
  // An unknown type throws, which fails the test at once. The returned reference belongs to the
  // current panel and should not be used across a scene load.
  const CurrentPowerUpIcon& IconOf(PowerUpTypes type) {
    for (const auto& icon : lose().CurrentPowerUpIcons) {
      if (icon->Type == type) return *icon;
    }
    throw std::runtime_error("no icon for the type");
  }
};

TEST_F(UIPanelLoseTest, AFirstLossShowsTheFirstChapterAndABestOfItsFirstPart) {
  LoseTheRun();
  EXPECT_EQ(harness.audio().Count("LoseSound"), 1);
  EXPECT_EQ(harness.audio().Count("WinSound"), 0);
  EXPECT_EQ(lose().ChapterText->text, "CHAPTER 1");
  EXPECT_EQ(lose().BestText->text, "BEST: CHAPTER 1, PART 1");
  EXPECT_TRUE(lose().BestMedal->activeSelf());
  EXPECT_TRUE(lose().ContinueButton->gameObject().activeInHierarchy());
  EXPECT_FALSE(LineDraw::Instance().Active);  // the drawing area is hidden
}

// However far the record goes, the best line reads as one line: a number wrapped onto a line of
// its own reads as a separate, meaningless figure.
TEST_F(UIPanelLoseTest, TheBestLineKeepsItsNumbersOnOneLine) {
  // The records run from single digits to a four-digit chapter with a three-digit section, the
  // longest text tried.
  const struct { int chapter, section; } records[] = {{0, 0}, {9, 11}, {98, 19}, {9998, 998}};
  LoseTheRun();
  for (const auto& record : records) {
    // Closing and opening again refills the text from the changed record, and the step lets the
    // layout follow before it is measured.
    UIPanelLose::Close();
    harness.save().BestChapter = record.chapter;
    harness.save().BestSection = record.section;
    UIPanelLose::Open();
    harness.Step();
    const engine::Text& best = *lose().BestText;
    EXPECT_EQ(best.layout().lineCount, 1) << best.text;
    const float boxWidth = best.gameObject().GetComponent<engine::RectTransform>()->size().x;
    // One line could still stick out of its box, so the width is checked too, with half a unit
    // allowed for rounding.
    EXPECT_LE(best.layout().size.x, boxWidth + 0.5f) << best.text;
  }
}

TEST_F(UIPanelLoseTest, APowerUpTakenThreeTimesShowsX3AndOnesNotTakenStayHidden) {
  // The three Damage entries are not all adjacent, so the count has to cover the whole list.
  // Armor, taken once, shows its icon without a number.
  harness.save().CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Armor, PowerUpTypes::Damage,
                                    PowerUpTypes::Damage};
  LoseTheRun();
  const CurrentPowerUpIcon& damage = IconOf(PowerUpTypes::Damage);
  EXPECT_TRUE(damage.gameObject().activeSelf());
  EXPECT_TRUE(damage.CountText->gameObject().activeSelf());
  EXPECT_EQ(damage.CountText->text, "x3");
  const CurrentPowerUpIcon& armor = IconOf(PowerUpTypes::Armor);
  EXPECT_TRUE(armor.gameObject().activeSelf());
  EXPECT_FALSE(armor.CountText->gameObject().activeSelf());
  EXPECT_FALSE(IconOf(PowerUpTypes::Healing).gameObject().activeSelf());
}

TEST_F(UIPanelLoseTest, RestartCannotBePressedInTheFirstSecondAndThenStartsOver) {
  harness.save().CurrentLevel = 1;
  LoseTheRun();
  // The button is refused right after opening and at 0.9 s, then accepted at 1.05 s, which
  // brackets the one-second lock.
  EXPECT_FALSE(harness.ClickButton("RestartButton"));
  harness.StepSeconds(0.9);
  EXPECT_FALSE(harness.ClickButton("RestartButton"));
  harness.StepSeconds(0.15);
  ASSERT_TRUE(harness.ClickButton("RestartButton"));
  // An ordinary restart counts one attempt and sends the player from level 1 back to level 0.
  EXPECT_EQ(harness.save().Attempts, 1);
  EXPECT_EQ(harness.save().CurrentLevel, 0);
  harness.StepSeconds(0.5);
  EXPECT_FALSE(UIPanelLose::IsOpen());  // a new scene
}

TEST_F(UIPanelLoseTest, ALostDuelOffersARematchAndItsRestartLeavesTheDuel) {
  // The flag is static and survives the load, so setting it first makes the new scene start as a
  // duel.
  GameManager::PvpMode = true;
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  LoseTheRun();
  EXPECT_EQ(harness.audio().Count("LoseSound"), 1);
  EXPECT_EQ(lose().CloseText->text, "CONTINUE");
  EXPECT_EQ(lose().ContinueText->text, "REMATCH");
  EXPECT_EQ(lose().TitleText->text, "<color=white>YOU</color>\nLOST");
  EXPECT_FALSE(lose().CurrentPowerUpPanel->activeSelf());
  EXPECT_FALSE(lose().LevelTrackerUI->gameObject().activeSelf());

  // Waits out the same one-second lock on the restart button as in a normal run.
  harness.StepSeconds(1.05);
  ASSERT_TRUE(harness.ClickButton("RestartButton"));
  EXPECT_FALSE(GameManager::PvpMode);
  EXPECT_EQ(harness.save().Attempts, 0);  // leaving a duel is no restart
  harness.StepSeconds(0.5);
  EXPECT_FALSE(UIPanelLose::IsOpen());
}

TEST_F(UIPanelLoseTest, AWatchedReviveAdvertResumesTheSectionWithFullHealth) {
  harness.save().CurrentSection = 2;
  // A low value, so that the 100 at the end can only come from the revive. The reload then lets
  // the manager start from the saved section.
  harness.save().CurrentHealth = 7;
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  LoseTheRun();
  // Pressed without waiting: the one-second lock does not hold back the continue button.
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));
  harness.StepSeconds(0.5);
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "Revive");
  EXPECT_FALSE(UIPanelLose::IsOpen());  // a new scene
  EXPECT_EQ(manager().CurrentSection, 2);
  EXPECT_EQ(harness.save().CurrentHealth, 100);
}

TEST_F(UIPanelLoseTest, ARematchAsksForItsOwnAdvertAndKeepsTheDuel) {
  GameManager::PvpMode = true;
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  LoseTheRun();
  ASSERT_TRUE(harness.ClickButton("ContinueButton"));
  harness.StepSeconds(0.5);
  // The same button asks under another placement name in a duel, and PvpMode has to stay set
  // through the scene load for the rematch to be a duel.
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "Rematch");
  EXPECT_TRUE(GameManager::PvpMode);
  EXPECT_FALSE(UIPanelLose::IsOpen());
}

}  // namespace
}  // namespace game
