/*
 * Checks the main menu: the pulsing start prompt, which buttons appear at which stage of progress,
 * where they lead, and how the menu hides and returns. Animations are followed frame by frame
 * through the fixture's Frames and Seconds. Progress is set by writing to the live save and
 * loading a fresh scene, since the buttons are judged on a newly opened menu.
 */
#include "ui/ui_panel_menu.h"

#include "ui/interface_fixture.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_missions.h"

namespace game {
namespace {

using test_support::InterfaceFixture;

class UIPanelMenuTest : public InterfaceFixture {
 protected:
  float PromptScale() const { return menu.StartText->transform().localScale().x; }

  // Belongs to the scene the fixture starts with. A test that loads another scene has to fetch the
  // new panel, as the progress test does.
  UIPanelMenu& menu = *UIPanelMenu::Instance();
  SaveData& saved = *SaveMgr::SaveData;
};

TEST_F(UIPanelMenuTest, TheStartPromptPulsesForever) {
  UIPanelMenu::Open();
  EXPECT_EQ(menu.StartText->text, "TAP TO PLAY");
  // The scale climbs from 1 to 1.05 in 45 frames and returns in the next 45. Frames 22 and 45 see
  // the rise and the peak, and frame 90 the low point. Five more halves end at frame 315, seven
  // halves in, which is a peak again.
  constexpr int kHalfPulse = 45;  // frames of 0.75 s
  Frames(kHalfPulse / 2);
  EXPECT_GT(PromptScale(), 1.01f);
  EXPECT_LT(PromptScale(), 1.05f);
  Frames(kHalfPulse - kHalfPulse / 2);
  EXPECT_FLOAT_EQ(PromptScale(), 1.05f);
  Frames(kHalfPulse);
  EXPECT_FLOAT_EQ(PromptScale(), 1.0f);
  Frames(kHalfPulse * 5);
  EXPECT_FLOAT_EQ(PromptScale(), 1.05f);
}

TEST_F(UIPanelMenuTest, OpeningAgainRestartsThePulseRatherThanStackingIt) {
  UIPanelMenu::Open();
  Seconds(0.5);
  UIPanelMenu::Open();
  EXPECT_EQ(PromptScale(), 1);
  // 120 frames cover more than one full pulse of 90, so a second animation left running on top
  // would show as a scale above the peak. The limit leaves a little room for float rounding.
  for (int frame = 0; frame < 120; ++frame) {
    Frame();
    EXPECT_LE(PromptScale(), 1.0501f);
  }
}

TEST_F(UIPanelMenuTest, TheOtherScreensAppearAsThePlayerProgresses) {
  // The duels button needs the current or the best chapter to reach 4: row {4, 0, 3} meets it by
  // the first, row {0, 2, 4} by the second. The super weapon comes at chapter 2 or after one
  // restart.
  const struct {
    int chapter, attempts, bestChapter, damageUpgrade;
    bool weapons, missions, superWeapon, duels, tutorial;
  } cases[] = {
      {0, 0, 0, 0, false, false, false, false, false},  // a brand-new player
      // The first chapter won: the upgrade tutorial hides the weapons and missions until the
      // first purchase.
      {1, 0, 0, 0, false, false, false, false, true},
      {1, 0, 0, 1, true, true, false, false, false},
      {2, 0, 1, 0, true, true, true, false, false},
      {0, 1, 0, 0, true, true, true, false, false},  // after the first restart
      {3, 0, 2, 0, true, true, true, false, false},
      {4, 0, 3, 0, true, true, true, true, false},
      {0, 2, 4, 0, true, true, true, true, false},  // best chapter 4, restarted from the first
  };
  for (const auto& c : cases) {
    saved.CurrentLevel = c.chapter;
    saved.Attempts = c.attempts;
    saved.BestChapter = c.bestChapter;
    saved.DamageUpgrade = c.damageUpgrade;
    // Loaded after the save has been changed, so the new menu starts from these values; the panel
    // is then fetched again.
    engine.scenes().Load("GameScene");  // each look is a fresh scene
    UIPanelMenu& fresh = *UIPanelMenu::Instance();
    UIPanelMenu::Open();
    EXPECT_EQ(fresh.WeaponsButton->gameObject().activeSelf(), c.weapons) << c.chapter;
    EXPECT_EQ(fresh.MissionsButton->gameObject().activeSelf(), c.missions) << c.chapter;
    EXPECT_EQ(fresh.SuperWeaponButton->gameObject().activeSelf(), c.superWeapon) << c.chapter;
    EXPECT_EQ(fresh.DuelsButton->gameObject().activeSelf(), c.duels) << c.chapter;
    EXPECT_EQ(fresh.TutorialPanel->activeSelf(), c.tutorial) << c.chapter;
  }
}

TEST_F(UIPanelMenuTest, ItsButtonsOpenTheirScreens) {
  // Invoke runs the click handlers directly, so the test does not depend on which buttons the
  // current progress shows.
  menu.WeaponsButton->onClick.Invoke();
  EXPECT_TRUE(UIPanelCustomize::IsOpen());
  UIPanelCustomize::Instance()->CloseButton->onClick.Invoke();
  EXPECT_FALSE(UIPanelCustomize::IsOpen());

  menu.DuelsButton->onClick.Invoke();
  EXPECT_TRUE(UIPanelDuels::IsOpen());
  UIPanelDuels::Close();

  menu.MissionsButton->onClick.Invoke();
  EXPECT_TRUE(UIPanelMissions::IsOpen());
}

TEST_F(UIPanelMenuTest, BetweenSectionsOnlyTheButtonsComeBack) {
  UIPanelMenu::Open();
  menu.HideButtons();
  EXPECT_FALSE(UIPanelMenu::IsOpen());
  EXPECT_EQ(menu.CanvasGroup->alpha, 0);

  // The menu counts as open again, but the start prompt and the upgrades stay hidden, since the
  // run is already under way.
  menu.ShowButtons();
  EXPECT_TRUE(UIPanelMenu::IsOpen());
  EXPECT_EQ(menu.CanvasGroup->alpha, 1);
  EXPECT_FALSE(menu.StartText->gameObject().activeSelf());
  EXPECT_FALSE(menu.UpgradePanel->activeSelf());
}

TEST_F(UIPanelMenuTest, ClosingFadesItOutAndOpeningShowsItAgain) {
  UIPanelMenu::Open();
  EXPECT_FALSE(menu.CountdownText->gameObject().activeSelf());
  EXPECT_FALSE(menu.VsPanel->activeSelf());
  UIPanelMenu::Close();
  EXPECT_FALSE(UIPanelMenu::IsOpen());
  // IsOpen turns false at once while the picture takes up to 0.2 s to fade. Opening again restores
  // full alpha without waiting for a frame.
  Seconds(0.2);
  EXPECT_EQ(menu.CanvasGroup->alpha, 0);
  UIPanelMenu::Open();
  EXPECT_EQ(menu.CanvasGroup->alpha, 1);
}

}  // namespace
}  // namespace game
