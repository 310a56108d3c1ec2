// Pictures of a duel as a player meets it, for looking at: set RIPOSTE_GAME_SHOTS to a folder
// and run this test; it writes the menu's ticket marker, the duels panel, the offer with its
// opponent, the duel's opening and fight, and the win. Skipped otherwise.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "flow/game_manager.h"
#include "support/game_picture_test.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_pvp_popup.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

class DuelScreenshots : public test_support::GamePictureTest {};

TEST_F(DuelScreenshots, FromTheMenuToTheDuelWon) {
  // The first section of the chapter at which duels open, one section short of the first offer.
  harness_->WriteSaveFile(
      R"({"LaunchCount":3,"CurrentLevel":4,"BestChapter":4,"TotalLevel":6,"Tickets":2,)"
      R"("DuelWins":3,"Name":"<b>Ada</b>"})");
  harness_->Boot();
  harness_->StepSeconds(1);
  Shoot("duel_marker");
  UIPanelDuels::Open();
  harness_->StepSeconds(1);
  Shoot("duel_panel");
  UIPanelDuels::Close();
  harness_->Step();

  GameManager& manager = GameManager::Instance();
  manager.EnemiesRemaining = 0;
  manager.CheckLevelProgress();
  ASSERT_TRUE(harness_->StepUntil([] { return UIPanelPvPPopup::IsOpen(); }, 20));
  harness_->StepSeconds(0.5);
  Shoot("duel_offer");
  harness_->StepSeconds(2);
  Shoot("duel_offer_closable");

  ASSERT_TRUE(harness_->ClickButton("AcceptButton"));
  ASSERT_TRUE(harness_->StepUntil([] { return GameManager::PvpMode && GameManager::Exists(); }));
  harness_->StepSeconds(1.5);
  Shoot("duel_countdown");
  harness_->StepSeconds(4);
  Shoot("duel_fight");

  auto* enemy = harness_->engine().activeScene().FindObjectOfType<EnemyController>();
  ASSERT_NE(enemy, nullptr);
  enemy->TakeDamage(enemy->CurrentHealth);
  ASSERT_TRUE(harness_->StepUntil([] { return UIPanelWin::IsOpen(); }, 10));
  harness_->StepSeconds(3);
  Shoot("duel_won");
}

}  // namespace
}  // namespace game
