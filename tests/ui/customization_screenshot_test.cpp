// Pictures of the weapon unlock panel over the win screen and of the customisation panel's two
// tabs, as a player reaches them: set RIPOSTE_GAME_SHOTS to a folder and run
// 'GameScreenshots*'. Skipped otherwise.
#include <gtest/gtest.h>

#include "flow/game_manager.h"
#include "support/game_picture_test.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {
namespace {

class GameScreenshotsCustomization : public test_support::GamePictureTest {};

TEST_F(GameScreenshotsCustomization, TheUnlockOffersOverTheWinScreen) {
  harness_->WriteSaveFile(
      R"({"LaunchCount":3,"TotalLevel":4,"BestChapter":1,"UnlockProgress":0.5,"Currency":300,)"
      R"("UnlockedWeapons":[1,2],"WeaponOffers":2})");
  harness_->Boot();
  harness_->Step();
  GameManager::Instance().Win();
  ASSERT_TRUE(harness_->StepUntil([] { return UIPanelWeaponUnlock::IsOpen(); }, 8));
  harness_->StepSeconds(0.4);
  Shoot("weapon_unlock_entrance");
  harness_->StepSeconds(2.5);
  Shoot("weapon_unlock");
  ASSERT_TRUE(harness_->ClickButton("PurchaseButton"));
  harness_->StepSeconds(0.5);
  Shoot("weapon_unlock_taken");
}

TEST_F(GameScreenshotsCustomization, BothTabsOfTheCustomisationPanel) {
  harness_->WriteSaveFile(
      R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":7,"BestChapter":1,"Currency":800,)"
      R"("UnlockedWeapons":[1,3,4],"UnlockedHats":[0,1,2],"CurrentHat":2})");
  harness_->Boot();
  ASSERT_TRUE(harness_->StepUntil([] { return UIPanelMenu::IsOpen(); }, 1.0));
  harness_->StepSeconds(1);
  Shoot("menu_hat_affordable");
  ASSERT_TRUE(harness_->ClickButton("WeaponsButton"));
  harness_->StepSeconds(1);
  Shoot("customize_weapons");
  ASSERT_TRUE(harness_->ClickButton("HatButton"));
  harness_->StepSeconds(0.5);
  Shoot("customize_hats");
}

}  // namespace
}  // namespace game
