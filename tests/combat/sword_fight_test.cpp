// The whole game, headless: the finger swings the fighter's sword into the first enemy.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "support/game_harness.h"

namespace game {
namespace {

constexpr glm::vec2 kPlayArea{270, 330};
constexpr double kFightSeconds = 20;

class SwordFightTest : public ::testing::Test {
 protected:
  // A returning player (no tutorial over the menu) with `damageUpgrade` bought, in play.
  void EnterPlay(int damageUpgrade) {
    harness.WriteSaveFile(R"({"LaunchCount":3,"CurrentLevel":1,"TotalLevel":4,"BestChapter":1,)"
                          R"("DamageUpgrade":)" +
                          std::to_string(damageUpgrade) + "}");
    harness.Boot();
    harness.Step(3);
    harness.Tap(kPlayArea);
    harness.Step(2);
    ASSERT_TRUE(GameManager::Instance().LevelStarted);
    enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
    ASSERT_NE(enemy, nullptr);
  }

  // Strokes to the right that zigzag down and up, lifting the finger between them: the hand
  // keeps to the enemy's side, so the fighter walks up to it, and the blade chops at its body.
  // Swings until `done` holds or the time runs out; whether it came true.
  template <class Predicate>
  bool SwingUntil(Predicate done) {
    glm::vec2 finger = kPlayArea;
    const int frames = static_cast<int>(kFightSeconds / test_support::GameHarness::kFrameSeconds);
    for (int frame = 0; frame < frames && !done(); ++frame) {
      const int inStroke = frame % 40;
      if (inStroke == 0) {
        finger = {150, 330};
        harness.Press(finger);
      } else if (inStroke < 36) {
        finger += glm::vec2(8, (inStroke / 6) % 2 == 0 ? -12 : 6);
        harness.Move(finger);
      } else if (inStroke == 36) {
        harness.Release();
      }
      harness.Step();
    }
    return done();
  }

  test_support::GameHarness harness;
  EnemyController* enemy = nullptr;
};

TEST_F(SwordFightTest, SwingingAtTheFirstEnemyWoundsItAndCountsTheHit) {
  EnterPlay(0);
  const int health = enemy->CurrentHealth;
  ASSERT_TRUE(SwingUntil([&] { return enemy->CurrentHealth < health; }));
  EXPECT_EQ(health - enemy->CurrentHealth, GameManager::Instance().PlayerController->Damage);
  EXPECT_EQ(GameManager::Instance().HitCombo, 1);
}

// A struck enemy's shell is off for the cooldown; its footing keeps it on the stage, so the
// starting sword finishes it instead of knocking it over the wall to fall forever.
TEST_F(SwordFightTest, TheStartingSwordFinishesTheFirstEnemyInAFewSwings) {
  EnterPlay(0);
  GameManager& manager = GameManager::Instance();
  const int remaining = manager.EnemiesRemaining;
  ASSERT_TRUE(SwingUntil([&] { return manager.EnemiesRemaining < remaining; }));
  EXPECT_TRUE(enemy->IsDead);
  EXPECT_GT(enemy->transform().position().y, 0.0f);  // on the stage, not fallen off it
}

TEST_F(SwordFightTest, KillingSwingsClearTheSectionAndTheFighterRunsOn) {
  EnterPlay(40);  // one hit kills an enemy of the first chapter
  GameManager& manager = GameManager::Instance();
  const int remaining = manager.EnemiesRemaining;
  ASSERT_TRUE(SwingUntil([&] { return manager.EnemiesRemaining < remaining; }));
  EXPECT_TRUE(enemy->IsDead);
  // The section's last enemy falls too: the next section begins and the fighter runs to it.
  ASSERT_TRUE(SwingUntil([&] { return manager.CurrentSection == 1; }));
  EXPECT_TRUE(harness.StepUntil([&] { return manager.InTransition; }, 3.0));
}

}  // namespace
}  // namespace game
