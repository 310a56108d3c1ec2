// Pictures of the game as a player sees it, for looking at: set RIPOSTE_GAME_SHOTS to a folder
// and run this test; it writes the menu and a run between two stages there. Skipped otherwise.
#include <gtest/gtest.h>

#include <cstdlib>

#include "combat/enemies/enemy_controller.h"
#include "flow/game_manager.h"
#include "platform/render/gl/gl_renderer.h"
#include "platform/render/screenshot.h"
#include "platform/render/window.h"
#include "support/game_harness.h"

namespace game {
namespace {

class GameScreenshots : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* folder = std::getenv("RIPOSTE_GAME_SHOTS");
    if (!folder) GTEST_SKIP() << "set RIPOSTE_GAME_SHOTS to a folder to take the pictures";
    folder_ = folder;
    std::string error;
    window_ = engine::Window::Open({.title = "shots", .size = {540, 960}}, &error);
    if (!window_) GTEST_SKIP() << error;
    renderer_ = engine::GlRenderer::Create(*window_, &error);
    ASSERT_NE(renderer_, nullptr) << error;
    harness_ = std::make_unique<testing::GameHarness>(renderer_.get());
  }

  void Shoot(const std::string& name) {
    std::string error;
    EXPECT_TRUE(engine::WriteScreenshotPng(*renderer_, folder_ + "/" + name + ".png", &error))
        << error;
  }

  std::string folder_;
  std::unique_ptr<engine::Window> window_;
  std::unique_ptr<engine::GlRenderer> renderer_;
  std::unique_ptr<testing::GameHarness> harness_;
};

TEST_F(GameScreenshots, MenuAndARunBetweenStages) {
  // A returning player: no tutorial over the menu.
  harness_->WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":4,"BestChapter":1})");
  harness_->Boot();
  harness_->StepSeconds(2);
  Shoot("menu");

  GameManager& manager = GameManager::Instance();
  manager.StartSection();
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

}  // namespace
}  // namespace game
