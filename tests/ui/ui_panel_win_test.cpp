/*
 * Checks the win screen as a timed sequence of title, unlock bar, coin count, advert offers and
 * next button. WinWith hands the run's figures to the manager and wins; tests then step the clock
 * to either side of a reveal and compare the screen with the save. A bar that becomes full opens
 * the weapon unlock panel, and the rest of the reveal waits until that panel closes. Tests that
 * are not about the bar own every weapon first, which keeps it hidden.
 */
#include "ui/ui_panel_win.h"

#include "flow/run_outcome_fixture.h"
#include "services/ad_manager.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {
namespace {

class UIPanelWinTest : public RunOutcomeTest {
 protected:
  UIPanelWin& win() { return *UIPanelWin::Instance(); }
  // Wins the chapter with `collected` coins and a best combo of `combo`; the screen opens.
  void WinWith(int collected, int combo) {
    // The figures go in before Win, since the screen's bonus and totals are worked out from them.
    manager().CollectedCurrency = collected;
    manager().HighestHitCombo = combo;
    manager().Win();
    ASSERT_TRUE(harness.StepUntil([] { return UIPanelWin::IsOpen(); }, 3));
  }
  void OwnEveryWeapon() {
    // Clearing first keeps each weapon to one entry, whatever the save already held.
    harness.save().UnlockedWeapons.clear();
    for (const auto& weapon : harness.session().content().Tables.WeaponDb.Data) {
      harness.save().UnlockedWeapons.push_back(weapon.Type);
    }
  }
  bool Shown(const engine::Component* part) { return part->gameObject().activeInHierarchy(); }
  bool Shown(const engine::Transform* part) { return part->gameObject().activeInHierarchy(); }
};

TEST_F(UIPanelWinTest, TheTitleNamesTheChapterJustWon) {
  OwnEveryWeapon();
  WinWith(0, 0);
  EXPECT_EQ(win().LevelCompleteText->text, "CHAPTER 1\nCOMPLETED!");
  EXPECT_EQ(harness.audio().Count("WinSound"), 1);
}

TEST_F(UIPanelWinTest, TheComboBonusIsCreditedAndSavedAtOnceAndTheTripleOfferPaysTheRest) {
  OwnEveryWeapon();
  harness.save().Currency = 37;  // the chapter's coins, credited during play
  // A combo of 6 gives 12%, and 12% of 37 is 4.44, credited as 4 whole coins: 37 + 4 = 41.
  WinWith(37, 6);
  harness.StepSeconds(0.9);
  EXPECT_EQ(win().HitComboText->text, "HIT COMBO BONUS: +12%");
  EXPECT_EQ(harness.save().Currency, 41);
  EXPECT_NE(harness.SavedFileText().find("\"Currency\":41"), std::string::npos);
  const std::size_t ticksBefore = harness.haptics().requests.size();
  harness.StepSeconds(1.1);
  EXPECT_EQ(win().EarnedCurrenctText->text, "EARNED    +41");
  EXPECT_GT(harness.haptics().requests.size(), ticksBefore + 10);  // a tick per step of the count
  harness.StepSeconds(0.4);
  // The offer is three times the earned total with its bonus: 3 x 41 = 123.
  EXPECT_EQ(win().RVCurrencyText->text, "123");
  EXPECT_TRUE(Shown(win().CurrencyRVButton.get()));

  win().GiveCurrencyRV();  // the advert reported its reward earned
  EXPECT_FALSE(Shown(win().CurrencyRVButton.get()));
  // The first 41 are already in the save, so the reward adds only the other two shares: 41 + 82 =
  // 123. The save changes at once, while the text takes about a second to count up.
  EXPECT_EQ(harness.save().Currency, 123);
  EXPECT_NE(harness.SavedFileText().find("\"Currency\":123"), std::string::npos);
  harness.StepSeconds(1.05);
  EXPECT_EQ(win().EarnedCurrenctText->text, "EARNED    +123");
}

TEST_F(UIPanelWinTest, NoCurrencyEarnedShowsZeroAndATripleOfZero) {
  OwnEveryWeapon();
  // The combo would earn a bonus, but a percentage of no coins is still 0, and so is its triple.
  WinWith(0, 4);
  harness.StepSeconds(3);
  EXPECT_EQ(win().EarnedCurrenctText->text, "EARNED    +0");
  EXPECT_EQ(win().RVCurrencyText->text, "0");
  EXPECT_EQ(harness.save().Currency, 0);
}

TEST_F(UIPanelWinTest, WithEveryWeaponOwnedTheBarStaysHiddenAndNextShowsAfterThreeAndAHalfSeconds) {
  OwnEveryWeapon();
  WinWith(10, 0);
  harness.StepSeconds(3.5);
  EXPECT_FALSE(Shown(win().UnlockPanel.get()));
  EXPECT_FALSE(Shown(win().NextButton.get()));
  // The 0.15 seconds carry the clock just past the three and a half second mark, so the two checks
  // pin the reveal between them.
  harness.StepSeconds(0.15);
  EXPECT_TRUE(Shown(win().NextButton.get()));
  EXPECT_EQ(harness.save().UnlockProgress, 0);
}

TEST_F(UIPanelWinTest, FromNoProgressTheBarFillsToHalfAndTheOfferFillsItAndOpensTheUnlock) {
  WinWith(10, 0);
  harness.StepSeconds(0.65);
  EXPECT_TRUE(Shown(win().UnlockPanel.get()));
  // The save holds the new progress while the bar is still moving; the slider and percentage reach
  // it about a second later.
  EXPECT_EQ(harness.save().UnlockProgress, 0.5f);
  harness.StepSeconds(1.05);
  EXPECT_EQ(win().UnlockPercentText->text, "50%");
  EXPECT_FLOAT_EQ(win().UnlockSlider->value(), 0.5f);
  EXPECT_TRUE(Shown(win().WeaponRVButton.get()));
  EXPECT_FALSE(UIPanelWeaponUnlock::IsOpen());

  // The reward adds the missing half, 0.5 + 0.5 = 1, which is what opens the unlock panel.
  win().GiveWeaponRV();
  EXPECT_FALSE(Shown(win().WeaponRVButton.get()));
  // The full bar opens the unlock panel at once, which empties the bar and counts the offer.
  EXPECT_TRUE(UIPanelWeaponUnlock::IsOpen());
  EXPECT_EQ(harness.save().UnlockProgress, 0);
  EXPECT_EQ(harness.save().WeaponOffers, 1);
  harness.StepSeconds(1.05);
  // The win screen's count runs on to 100% from its own animation, although the saved progress is
  // already back at 0.
  EXPECT_EQ(win().UnlockPercentText->text, "100%");
  EXPECT_TRUE(UIPanelWeaponUnlock::IsOpen());
}

TEST_F(UIPanelWinTest, FromHalfTheUnlockOpensBeforeTheCurrencyAndTheRevealResumesAfterIt) {
  // Half a bar plus the half that a win adds makes it full, so the unlock panel interrupts the
  // reveal before the coins are shown.
  harness.save().UnlockProgress = 0.5f;
  WinWith(10, 0);
  ASSERT_TRUE(harness.StepUntil([] { return UIPanelWeaponUnlock::IsOpen(); }, 3));
  EXPECT_FALSE(Shown(win().CurrencyPanel.get()));
  harness.StepSeconds(5);
  EXPECT_FALSE(Shown(win().CurrencyPanel.get()));  // waits for the player
  // While the unlock panel is up, the win screen must not take presses meant for it.
  EXPECT_FALSE(win().CanvasGroup->blocksRaycasts);
  UIPanelWeaponUnlock::Close();
  // The reveal resumes after a short pause: the coins are still hidden at 0.2 seconds and visible
  // by 0.3.
  harness.StepSeconds(0.2);
  EXPECT_FALSE(Shown(win().CurrencyPanel.get()));
  harness.StepSeconds(0.1);
  EXPECT_TRUE(Shown(win().CurrencyPanel.get()));
  harness.StepSeconds(0.1);
  EXPECT_EQ(win().CanvasGroup->alpha, 1);  // the screen is back and takes presses
  EXPECT_TRUE(win().CanvasGroup->blocksRaycasts);
}

TEST_F(UIPanelWinTest, AWonDuelShowsDuelWonAndLeavesDuelMode) {
  // The flag is static and so outlives a scene; it is set before the load so that the new scene
  // starts as a duel. The win has to clear it, or the next scene would be a duel too.
  GameManager::PvpMode = true;
  harness.engine().scenes().Load("GameScene");
  harness.Step();
  manager().WinPvpDuel();
  ASSERT_TRUE(harness.StepUntil([] { return UIPanelWin::IsOpen(); }, 3));
  EXPECT_EQ(win().LevelCompleteText->text, "DUEL WON!");
  EXPECT_FALSE(GameManager::PvpMode);
  EXPECT_EQ(harness.audio().Count("WinSound"), 1);
}

TEST_F(UIPanelWinTest, TheNextButtonStartsTheNextChapter) {
  OwnEveryWeapon();
  WinWith(0, 0);
  // Goes past the three and a half seconds after which the next button appears.
  harness.StepSeconds(3.7);
  ASSERT_TRUE(harness.ClickButton("NextButton"));
  harness.StepSeconds(0.5);
  EXPECT_FALSE(UIPanelWin::IsOpen());
  EXPECT_FALSE(manager().LevelWon);  // a new scene
  // Levels count from zero, so 1 is the second chapter.
  EXPECT_EQ(harness.save().CurrentLevel, 1);
}

TEST_F(UIPanelWinTest, AWatchedAdvertTriplesTheCoinsAndAnUnwatchedOneLeavesTheOffer) {
  OwnEveryWeapon();
  harness.save().Currency = 20;
  // A combo of 0 adds no bonus, so the 20 coins stay 20 until an advert is watched through, which
  // adds 40 more to make 60.
  WinWith(20, 0);
  harness.StepSeconds(3.7);
  // An advert closed early must pay nothing and keep the button, so that the player can try again.
  harness.services().ads->showAnswer = test_support::AdMediationFake::ShowAnswer::ClosedEarly;
  ASSERT_TRUE(harness.ClickButton("CurrencyRVButton"));
  harness.StepSeconds(0.2);
  EXPECT_EQ(harness.save().Currency, 20);
  EXPECT_TRUE(Shown(win().CurrencyRVButton.get()));

  harness.services().ads->showAnswer = test_support::AdMediationFake::ShowAnswer::WatchedThrough;
  harness.StepSeconds(0.2);  // the next advert loads
  ASSERT_TRUE(harness.ClickButton("CurrencyRVButton"));
  harness.StepSeconds(0.2);
  EXPECT_EQ(harness.save().Currency, 60);
  EXPECT_FALSE(Shown(win().CurrencyRVButton.get()));
  EXPECT_EQ(AdManager::Instance().rvPlacement(), "currencyIncrease");
}

}  // namespace
}  // namespace game
