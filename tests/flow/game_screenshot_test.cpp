// Pictures of the game as a player sees it, for looking at: set RIPOSTE_GAME_SHOTS to a folder
// and run these tests; they write the menu, a run between two stages, a kill's coins over the
// HUD and both end screens there. Skipped otherwise.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "support/game_harness.h"
#include "support/picture_test.h"

namespace game {
namespace {

class GameScreenshots : public test_support::PictureTest {
 protected:
  void SetUp() override {
    OpenRenderer("RIPOSTE_GAME_SHOTS");
    if (IsSkipped() || HasFatalFailure()) return;
    harness_ = std::make_unique<test_support::GameHarness>(renderer_.get());
  }

  std::unique_ptr<test_support::GameHarness> harness_;
};

TEST_F(GameScreenshots, MenuAndARunBetweenStages) {
  // A returning player: no tutorial over the menu.
  harness_->WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":4,"BestChapter":1})");
  harness_->Boot();
  harness_->StepSeconds(2);
  Shoot("menu");

  // Into play, then a stroke in the drawing area: the trail follows the finger.
  harness_->Tap({270, 330});
  harness_->Step(3);
  harness_->Press({150, 250});
  for (int frame = 0; frame < 12; ++frame) {
    harness_->Step();
    harness_->Move({150.0f + 25.0f * frame, 250.0f + 12.0f * frame});
  }
  harness_->Step();
  Shoot("stroke");
  harness_->Release();

  GameManager& manager = GameManager::Instance();
  harness_->StepSeconds(1);
  while (manager.EnemiesRemaining > 0 && manager.CurrentSection == 0) {
    auto enemies = harness_->engine().activeScene().FindObjectsOfType<EnemyController>();
    if (enemies.empty()) {
      harness_->Step();
      continue;
    }
    manager.OnEnemyDeath(*enemies.front());
    engine::Destroy(enemies.front()->gameObject());
  }
  ASSERT_TRUE(harness_->StepUntil([&] { return manager.InTransition; }, 2.0));
  harness_->StepSeconds(0.6);
  Shoot("run");
}

TEST_F(GameScreenshots, AKillsCoinsAndBothEndScreens) {
  harness_->WriteSaveFile(
      R"({"LaunchCount":3,"TotalLevel":4,"BestChapter":1,"CurrentPowerUps":[1,1,1,9,0]})");
  harness_->Boot();
  harness_->Step();
  GameStateMgr::Instance().SetState(GameStateMgr::GameState);
  harness_->Step(3);
  GameManager& manager = GameManager::Instance();
  for (int hit = 0; hit < 5; ++hit) manager.IncreaseHitCombo();
  auto* enemy = harness_->engine().activeScene().FindObjectOfType<EnemyController>();
  ASSERT_NE(enemy, nullptr);
  manager.EnemiesRemaining += 1;  // the section stays in play
  manager.OnEnemyDeath(*enemy);
  harness_->StepSeconds(0.4);
  Shoot("coins");
  harness_->StepSeconds(0.5);
  Shoot("cash_counter");

  manager.CollectedCurrency = 37;
  manager.HighestHitCombo = 6;
  manager.Win();
  harness_->StepSeconds(2.5 + 5);
  Shoot("win");

  harness_->engine().scenes().Load("GameScene");
  harness_->Step();
  GameManager::Instance().Lose();
  harness_->StepSeconds(2.5 + 1.5);
  Shoot("lose");
}

}  // namespace
}  // namespace game
