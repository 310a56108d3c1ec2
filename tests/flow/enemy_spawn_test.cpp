// Enemies that join a section later appear at their spots and stay on the stage.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test_support::kPlayArea;

// The first chapter's third section (Dungeon_Hall), in play: it sends a second swordsman in from
// the right four seconds after it starts, while its first enemy swings at the fighter.
class EnemySpawnTest : public ::testing::Test {
 protected:
  void SetUp() override {
    harness.WriteSaveFile(
        R"({"LaunchCount":3,"CurrentLevel":0,"CurrentSection":2,"TotalLevel":4,"BestChapter":1})");
    harness.Boot();
    harness.Step(3);
    harness.Tap(kPlayArea);
  }

  std::vector<EnemyController*> enemies() {
    return harness.engine().activeScene().FindObjectsOfType<EnemyController>();
  }

  test_support::GameHarness harness;
};

TEST_F(EnemySpawnTest, AnEnemySentInFromTheRightStandsWhereItWasPlaced) {
  ASSERT_TRUE(harness.StepUntil([&] { return enemies().size() == 2; }, 6.0));
  EnemyController& second = *enemies()[1];
  const glm::vec3 spot = GameManager::Instance().CurrentStage->EnemySpawnRight->position();
  for (int frame = 0; frame < 30; ++frame) {
    harness.Step();
    const glm::vec3 at = second.transform().position();
    // It may walk in towards the fighter, never out past its spot.
    ASSERT_LT(at.x, spot.x + 0.25f) << "frame " << frame;
    ASSERT_GT(at.x, spot.x - 2.0f) << "frame " << frame;
    ASSERT_NEAR(at.y, spot.y, 0.25f) << "frame " << frame;
  }
}

// The fighter has walked to the right end of the stage, onto the spot the second swordsman comes
// in at: it appears beside the fighter instead of inside it, and neither is thrown.
TEST_F(EnemySpawnTest, AnEnemySentInWhereTheFighterStandsAppearsBesideIt) {
  harness.Step();
  GameManager& manager = GameManager::Instance();
  engine::Transform& fighter = manager.PlayerController->transform();
  const glm::vec3 spot = manager.CurrentStage->EnemySpawnRight->position();
  ASSERT_TRUE(harness.StepUntil(
      [&] {
        fighter.SetPosition({spot.x, fighter.position().y, fighter.position().z});
        return enemies().size() == 2;
      },
      6.0));
  const EnemyController& second = *enemies()[1];
  EXPECT_GE(std::abs(second.transform().position().x - fighter.position().x), 1.1f);
  for (int frame = 0; frame < 30; ++frame) {
    harness.Step();
    ASSERT_NEAR(fighter.position().y, spot.y, 0.25f) << "frame " << frame;
    ASSERT_NEAR(second.transform().position().y, spot.y, 0.25f) << "frame " << frame;
    ASSERT_NEAR(fighter.position().x, spot.x, 1.0f) << "frame " << frame;
  }
}

// Blows landing on the first swordsman stop the action for a moment each time: the second one
// still comes in four seconds of game time after the section starts, later in frames.
TEST_F(EnemySpawnTest, HitStopsLeaveTheSpawnScheduleItsGameTimeLength) {
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(harness.StepUntil([&] { return manager.LevelStarted; }, 1.0));
  ASSERT_EQ(enemies().size(), 1u);
  const Section& section =
      manager.CurrentLevel.Sections.at(static_cast<std::size_t>(manager.CurrentSection));
  const double spawnTime = section.Enemies.at(1).SpawnTime;
  ASSERT_GT(spawnTime, 1.0);
  const engine::Time& clock = harness.engine().time();
  const double startedAt = clock.timeSeconds();
  EnemyController& first = *enemies()[0];
  first.CurrentHealth = 1000;  // every blow hurts, none kills
  int frames = 0;
  for (; enemies().size() < 2 && frames < 600; ++frames) {
    if (frames % 20 == 0) first.TakeDamage(1);
    harness.Step();
  }
  ASSERT_EQ(enemies().size(), 2u);
  EXPECT_NEAR(clock.timeSeconds() - startedAt, spawnTime, 1.0 / 60.0);
  EXPECT_GT(frames, static_cast<int>(spawnTime * 60) + 20) << "the stops added frames";
}

}  // namespace
}  // namespace game
