// The whole game, headless, through every section of every shipped chapter: the enemies come
// on their schedule and are killed as they arrive; every fighter stays on its stage and each
// section clears.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "combat/combat_fixture.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "support/game_harness.h"

namespace game {
namespace {

using test_support::kPlayArea;
// An enemy is struck down this long after it appears, once it has landed and begun to fight.
constexpr int kFramesBeforeTheKill = 30;
// Around the stage's floor: a body's root keeps between the end walls (half a unit thick) with
// a little slack, its bones within an arm and a blade's reach of them; none sinks into the floor
// and none flies higher than a flyer hovers.
constexpr float kRootSlack = 1.0f;
constexpr float kBoneSlack = 3.0f;
constexpr float kBelowTheFloor = 1.0f;
constexpr float kAboveTheFloor = 10.0f;
constexpr double kSecondsPerSectionBeyondItsSchedule = 10.0;

// Where a body (a fighter's root or any bone of it) is, if it is off the stage. A dead body is
// only held to the floor's height: its knock-back may carry it into a wall.
std::string OffTheStage(const StageData& stage, const engine::GameObject& fighter,
                        bool dead = false) {
  const engine::Bounds floor = MeshBounds(stage);
  const auto off = [&](glm::vec3 at, float slack) {
    const bool between = dead || (at.x >= floor.min().x - slack && at.x <= floor.max().x + slack);
    return !between || at.y < floor.max().y - kBelowTheFloor ||
           at.y > floor.max().y + kAboveTheFloor;
  };
  const auto where = [&](const engine::Transform& part) {
    const glm::vec3 at = part.position();
    return fighter.name() + "/" + part.gameObject().name() + " at (" + std::to_string(at.x) + ", " +
           std::to_string(at.y) + ")";
  };
  if (off(fighter.transform().position(), kRootSlack)) return where(fighter.transform());
  for (const engine::Rigidbody* body : fighter.GetComponentsInChildren<engine::Rigidbody>()) {
    if (off(body->transform().position(), kBoneSlack)) return where(body->transform());
  }
  return {};
}

// Whether a fighter standing at `feet` shows whole in the game camera's picture, head and feet,
// a body's half-width to either side, with a margin of pixels.
bool ShownWhole(glm::vec3 feet) {
  constexpr float kMarginPixels = 8;
  constexpr float kHeight = 2.0f, kHalfWidth = 0.6f;
  const engine::Camera& camera = *engine::Camera::Main();
  const float width = static_cast<float>(camera.pixelWidth());
  const float height = static_cast<float>(camera.pixelHeight());
  for (const glm::vec3 corner :
       {feet + glm::vec3(-kHalfWidth, 0, 0), feet + glm::vec3(kHalfWidth, kHeight, 0)}) {
    const glm::vec3 seen = camera.WorldToScreenPoint(corner);
    if (seen.z <= 0 || seen.x < kMarginPixels || seen.x > width - kMarginPixels ||
        seen.y < kMarginPixels || seen.y > height - kMarginPixels) {
      return false;
    }
  }
  return true;
}

class EverySectionTest : public ::testing::TestWithParam<int> {};

TEST_P(EverySectionTest, EnemiesKilledAsTheyComeClearEachSectionWithEveryBodyOnTheStage) {
  const int chapter = GetParam();
  const auto& chapters = test_support::ShippedContent().Tables.LevelDb.Data;
  if (chapter >= static_cast<int>(chapters.size())) GTEST_SKIP() << "no chapter " << chapter;
  const LevelData& level = chapters[static_cast<std::size_t>(chapter)];

  for (int section = 0; section < static_cast<int>(level.Sections.size()); ++section) {
    SCOPED_TRACE("chapter " + std::to_string(chapter) + " section " + std::to_string(section));
    const Section& planned = level.Sections[static_cast<std::size_t>(section)];
    test_support::GameHarness harness;
    harness.WriteSaveFile(R"({"LaunchCount":3,"TotalLevel":10,"CurrentLevel":)" +
                          std::to_string(chapter) + R"(,"BestChapter":)" + std::to_string(chapter) +
                          R"(,"CurrentSection":)" + std::to_string(section) + "}");
    harness.Boot();
    harness.Step(3);
    GameManager& manager = GameManager::Instance();
    ASSERT_EQ(manager.CurrentSection, section);
    PlayerController& fighter = *manager.PlayerController;

    if (planned.Enemies.empty()) {  // a power-up room: nothing to fight
      harness.StepSeconds(1.0);
      EXPECT_EQ(OffTheStage(*manager.CurrentStage, fighter.gameObject()), "");
      continue;
    }

    harness.Tap(kPlayArea);
    harness.Step();
    ASSERT_TRUE(manager.LevelStarted);
    // At the start both fighters are framed whole.
    EXPECT_TRUE(ShownWhole(fighter.transform().position()));
    for (const EnemyController* enemy :
         harness.engine().activeScene().FindObjectsOfType<EnemyController>()) {
      EXPECT_TRUE(ShownWhole(enemy->transform().position())) << enemy->gameObject().name();
    }
    const StageData& stage = *manager.CurrentStage;
    double schedule = 0;
    for (const EnemyData& enemy : planned.Enemies) schedule += enemy.SpawnTime;
    const int frameLimit = static_cast<int>((schedule + kSecondsPerSectionBeyondItsSchedule) /
                                            test_support::GameHarness::kFrameSeconds);
    std::map<const EnemyController*, int> seenFor;
    std::size_t spawned = 0;
    for (int frame = 0; frame < frameLimit && manager.CurrentSection == section; ++frame) {
      harness.Step();
      if (manager.CurrentSection != section) break;  // cleared: the fighter runs on
      ASSERT_EQ(OffTheStage(stage, fighter.gameObject()), "") << "frame " << frame;
      for (EnemyController* enemy :
           harness.engine().activeScene().FindObjectsOfType<EnemyController>()) {
        ASSERT_EQ(OffTheStage(stage, enemy->gameObject(), enemy->IsDead), "") << "frame " << frame;
        if (enemy->IsDead) continue;
        if (++seenFor[enemy] == kFramesBeforeTheKill) enemy->TakeDamage(enemy->CurrentHealth);
      }
      spawned = std::max(spawned, seenFor.size());
    }
    EXPECT_EQ(spawned, planned.Enemies.size());
    EXPECT_EQ(manager.CurrentSection, section + 1);
    // On to the next stage: the camera keeps the running fighter in the picture all the way.
    if (manager.CurrentSection < static_cast<int>(level.Sections.size())) {
      ASSERT_TRUE(harness.StepUntil([&] { return manager.InTransition; }, 2.0));
      while (manager.InTransition) {
        harness.Step();
        ASSERT_TRUE(ShownWhole(fighter.transform().position())) << "on the run";
      }
      // Arrived at a fight: by the time a player can start it, a quarter of a second after the
      // fighter is handed back to the finger, its first enemy is framed with the fighter. (A
      // duel offered on arrival holds the fighter back; then there is nothing to look at yet.)
      const bool fight = !level.Sections[static_cast<std::size_t>(section + 1)].Enemies.empty();
      if (fight && harness.StepUntil([&] { return fighter.enabled(); }, 2.0)) {
        harness.StepSeconds(0.25);
      }
      for (const EnemyController* enemy :
           harness.engine().activeScene().FindObjectsOfType<EnemyController>()) {
        if (enemy->IsDead || !fighter.enabled()) continue;
        EXPECT_TRUE(ShownWhole(enemy->transform().position()))
            << "on arrival, " << enemy->gameObject().name();
      }
    }
  }
}

// Every chapter the shipped content has; more chapters than this would go untested.
INSTANTIATE_TEST_SUITE_P(ShippedChapters, EverySectionTest, ::testing::Range(0, 8));

TEST(EverySectionTestCoverage, TheShippedChaptersAreAllVisited) {
  EXPECT_LE(test_support::ShippedContent().Tables.LevelDb.Data.size(), 8u);
}

}  // namespace
}  // namespace game
