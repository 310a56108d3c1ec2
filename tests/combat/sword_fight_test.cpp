// The whole game, headless: the finger swings the fighter's sword into the first enemy.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "support/game_harness.h"

namespace game {
namespace {

constexpr double kFightSeconds = 20;

class SwordFightTest : public ::testing::Test {
 protected:
  // A returning player (no tutorial over the menu) with `damageUpgrade` bought, in play.
  void EnterPlay(int damageUpgrade) {
    test_support::EnterPlay(harness, R"(,"DamageUpgrade":)" + std::to_string(damageUpgrade));
    ASSERT_TRUE(GameManager::Instance().LevelStarted);
    enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
    ASSERT_NE(enemy, nullptr);
  }

  template <class Predicate>
  bool SwingUntil(Predicate done) {
    return test_support::SwingUntil(harness, done, kFightSeconds);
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
