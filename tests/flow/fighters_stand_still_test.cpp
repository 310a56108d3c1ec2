// Nothing but the game moves a fighter: left alone, the fighter and the enemies stand at their
// spots, whatever their bodies, weapons, joints and arms do to one another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "support/game_harness.h"

namespace game {
namespace {

constexpr double kWatchSeconds = 3;
constexpr float kFighterSlack = 0.1f;
constexpr float kEnemySlack = 0.5f;

class FightersStandStillTest : public ::testing::Test {
 protected:
  GameManager& manager() { return GameManager::Instance(); }
  float FighterX() { return manager().PlayerController->transform().position().x; }
  // The enemy spawned last: a section's first enemy while its later ones are still due.
  EnemyController* Enemy() {
    auto enemies = harness.engine().activeScene().FindObjectsOfType<EnemyController>();
    return enemies.empty() ? nullptr : enemies.back();
  }
  // Steps `seconds`, each frame measuring how far the enemy and (when given) the fighter stray
  // from their spots, and how far the enemy rises above where it stood.
  struct Strays {
    float fighter = 0, enemy = 0, enemyRise = 0;
  };
  Strays Watch(double seconds, const EnemyController& enemy, bool withFighter) {
    const StageData& stage = *manager().CurrentStage;
    const float standing = enemy.transform().position().y;
    Strays most;
    const int frames = static_cast<int>(seconds / test_support::GameHarness::kFrameSeconds);
    for (int i = 0; i < frames; ++i) {
      harness.Step();
      const glm::vec3 at = enemy.transform().position();
      most.enemy = std::max(most.enemy, std::abs(at.x - stage.EnemySpot->position().x));
      most.enemyRise = std::max(most.enemyRise, at.y - standing);
      if (withFighter) {
        most.fighter =
            std::max(most.fighter, std::abs(FighterX() - stage.PlayerSpot->position().x));
      }
    }
    return most;
  }
  void ClearSection() {
    const int section = manager().CurrentSection;
    while (manager().EnemiesRemaining > 0 && manager().CurrentSection == section) {
      EnemyController* enemy = Enemy();
      if (!enemy) {
        harness.Step();
        continue;
      }
      manager().OnEnemyDeath(*enemy);
      engine::Destroy(enemy->gameObject());
    }
  }

  test_support::GameHarness harness;
};

TEST_F(FightersStandStillTest, InTheMenuTheFighterAndTheFirstEnemyStayAtTheirSpots) {
  harness.Boot();
  harness.Step();
  ASSERT_FALSE(manager().PlayerController->enabled());
  const EnemyController* enemy = Enemy();
  ASSERT_NE(enemy, nullptr);
  const Strays most = Watch(kWatchSeconds, *enemy, true);
  EXPECT_LE(most.fighter, kFighterSlack);
  EXPECT_LE(most.enemy, kEnemySlack);
  EXPECT_LE(most.enemyRise, 0.1f) << "the enemy was knocked off its feet";
  EXPECT_FALSE(manager().LevelStarted);
}

TEST_F(FightersStandStillTest, ALaterSectionsFirstEnemyWaitsAtItsSpotThroughTheRunAndAfter) {
  harness.Boot();
  harness.Step();
  manager().StartSection();
  ClearSection();
  ASSERT_TRUE(harness.StepUntil([&] { return manager().InTransition; }, 2.0));
  const StageData& stage = *manager().CurrentStage;
  ASSERT_NE(stage.Type, StageType::PowerUp);
  ASSERT_TRUE(harness.StepUntil([&] { return Enemy() != nullptr; }, 5.0));
  const EnemyController& enemy = *Enemy();
  // The run to the new stage, then the wait for the first press (the section not yet begun, so
  // a melee enemy does not walk).
  float runStray = 0;
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        const float x = enemy.transform().position().x;
        runStray = std::max(runStray, std::abs(x - stage.EnemySpot->position().x));
        return !manager().InTransition;
      },
      20.0));
  EXPECT_LE(runStray, kEnemySlack);
  ASSERT_FALSE(manager().LevelStarted);
  const Strays after = Watch(kWatchSeconds, enemy, false);
  EXPECT_LE(after.enemy, kEnemySlack);
  EXPECT_LE(after.enemyRise, 0.1f);
}

}  // namespace
}  // namespace game
