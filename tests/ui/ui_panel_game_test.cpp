/*
 * Checks what the panel shown during play displays: the hit counter, the tally of collected cash
 * and the duel bars. The tests set the manager's state or raise its events, let time pass with
 * Seconds, and read back texts, alphas and active flags. Duel state lives in GameManager's static
 * fields and has to be set before the panel opens.
 */
#include "ui/ui_panel_game.h"

#include "ui/interface_fixture.h"
#include "ui/ui_panel_game_cash_collect.h"
#include "ui/ui_panel_top.h"

namespace game {
namespace {

using test_support::InterfaceFixture;

class UIPanelGameTest : public InterfaceFixture {
 protected:
  // Both references are bound once, after the base fixture has been constructed, so they belong to
  // the scene that exists at that point.
  UIPanelGame& hud = *UIPanelGame::Instance();
  CashCollectUI& cash = *root->GetComponentInChildren<CashCollectUI>(true);

  float ComboAlpha() {
    return hud.HitComboText->gameObject().GetComponent<engine::CanvasGroup>()->alpha;
  }
  // ShowHitCounter takes no argument and reads the count from the manager, so HitCombo must be set
  // first.
  void Hit(int combo) {
    manager->HitCombo = combo;
    hud.ShowHitCounter();
  }
};

TEST_F(UIPanelGameTest, ASingleHitShowsNoCounterAndTwoShowHitOverTheCount) {
  Hit(1);
  EXPECT_EQ(ComboAlpha(), 0);
  Hit(2);
  EXPECT_EQ(ComboAlpha(), 1);
  EXPECT_EQ(hud.HitComboText->text, "HIT\nx2");
  Hit(7);
  EXPECT_EQ(hud.HitComboText->text, "HIT\nx7");
}

TEST_F(UIPanelGameTest, TheCounterStaysWhileHitsFollowAndFadesTwoSecondsAfterTheLast) {
  // The second hit restarts the two seconds: at 3.4 s the counter is still full, 1.9 s after the
  // last hit, and at 3.65 s it is gone.
  Hit(2);
  Seconds(1.5);
  Hit(3);
  Seconds(1.9);
  EXPECT_EQ(ComboAlpha(), 1);
  Hit(0);  // a hit taken: nothing new is shown, the counter fades on its own timer
  Seconds(0.25);
  EXPECT_EQ(ComboAlpha(), 0);
  EXPECT_EQ(hud.HitComboText->text, "HIT\nx3");
}

TEST_F(UIPanelGameTest, CashCollectedWithinASecondAddsUpAndStartsAgainAfterTheFade) {
  EXPECT_EQ(cash.AmountText->text, "+0");
  EXPECT_EQ(cash.CanvasGroup->alpha, 0);
  // Pick-ups at 0, 0.3 and 0.6 s add up to 15. The wait to 2.2 s lets the tally fade, so the next
  // 5 shows "+5" and not "+20".
  for (int pickUp = 0; pickUp < 3; ++pickUp) {
    manager->OnCurrencyCollected.Raise(5);
    Seconds(0.3);
  }
  Seconds(0.1);
  EXPECT_EQ(cash.AmountText->text, "+15");
  EXPECT_EQ(cash.CanvasGroup->alpha, 1);
  Seconds(1.2);
  EXPECT_EQ(cash.CanvasGroup->alpha, 0);
  manager->OnCurrencyCollected.Raise(5);
  Seconds(0.4);
  EXPECT_EQ(cash.AmountText->text, "+5");
}

TEST_F(UIPanelGameTest, ADuelShowsBothNamesInTheDuelBarsAndClosesTheTopBar) {
  const struct {
    const char* saved;
    // Only the exact saved name "PLAYER" becomes "YOU"; "player" is an ordinary name and is merely
    // put in capitals.
    const char* shown;
  } cases[] = {{"PLAYER", "YOU"}, {"player", "PLAYER"}, {"Zoe", "ZOE"}};
  GameManager::PvpMode = true;
  GameManager::PvpName = "Bruno";
  for (const auto& c : cases) {
    // Reopened in each round, so that every UIPanelGame::Open has a top bar to close.
    UIPanelTop::Open();
    SaveMgr::SaveData->Name = c.saved;
    UIPanelGame::Open();
    EXPECT_EQ(hud.DuelHealthbarUI.PlayerNameText->text, c.shown) << c.saved;
    EXPECT_EQ(hud.DuelHealthbarUI.EnemyNameText->text, "BRUNO");
    EXPECT_TRUE(hud.DuelHealthbarUI.Panel->activeSelf());
    EXPECT_FALSE(UIPanelTop::IsOpen());
  }
}

TEST_F(UIPanelGameTest, OutsideADuelTheDuelBarsStayHiddenAndThePowerUpStripIsThere) {
  UIPanelTop::Open();
  UIPanelGame::Open();
  EXPECT_FALSE(hud.DuelHealthbarUI.Panel->activeSelf());
  EXPECT_TRUE(UIPanelTop::IsOpen());
  EXPECT_TRUE(hud.HealthbarParent->activeSelf());
  ASSERT_TRUE(hud.CurrentPowerUpUI);
  EXPECT_TRUE(hud.CurrentPowerUpUI->gameObject().activeInHierarchy());
}

}  // namespace
}  // namespace game
