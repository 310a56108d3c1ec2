// The kill that ends a chapter lands in slow motion with the camera punching in, unless the
// player asked for reduced motion.
#include "combat/final_blow.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "combat/enemies/enemy_controller.h"
#include "combat/swing_script.h"
#include "combat/time_warp.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"

namespace game {
namespace {

// Chapter 0's last section, in play.
constexpr const char* kLastSectionRecord =
    R"({"LaunchCount":3,"CurrentSection":5,"TotalLevel":6,"BestChapter":1})";

struct BeatSeen {
  float slowest = 1;  // the lowest time scale above a hit-stop's
  float deepestPunch = 0;
};

class FinalBlowTest : public ::testing::Test {
 protected:
  // Plays into the last section with `enemiesLeft` enemies to kill, kills one and watches the
  // second that follows.
  BeatSeen KillAndWatch(bool reducedMotion, int enemiesLeft) {
    test_support::TapIntoPlay(harness, kLastSectionRecord);
    FeelSettings feel = SaveMgr::Feel();
    feel.ReducedMotion = reducedMotion;
    SaveMgr::SetFeel(feel);
    GameManager& manager = GameManager::Instance();
    EXPECT_TRUE(harness.StepUntil([&] { return manager.LevelStarted; }, 1.0));
    EXPECT_EQ(manager.CurrentSection + 1, static_cast<int>(manager.CurrentLevel.Sections.size()));
    manager.EnemiesRemaining = enemiesLeft;
    auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyController>();
    EXPECT_NE(enemy, nullptr);
    if (!enemy) return {};
    enemy->TakeDamage(enemy->CurrentHealth);
    EXPECT_TRUE(enemy->IsDead);
    BeatSeen seen;
    const CameraController& camera = *manager.CameraController;
    for (int frame = 0; frame < 60; ++frame) {
      harness.Step();
      const float scale = harness.engine().time().timeScale();
      if (scale > TimeWarp::kFreezeScale) seen.slowest = std::min(seen.slowest, scale);
      seen.deepestPunch = std::max(seen.deepestPunch, camera.punchIn());
    }
    // Whatever was played is over within the second, the time scale whole again.
    EXPECT_EQ(harness.engine().time().timeScale(), 1.0f);
    EXPECT_EQ(camera.punchIn(), 0.0f);
    return seen;
  }

  test_support::GameHarness harness;
};

class FinalBlowMotionTest : public FinalBlowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(FinalBlowMotionTest, TheChaptersLastKillLandsInSlowMotionWithAPunchInUnlessMotionIsReduced) {
  const bool reduced = GetParam();
  const BeatSeen seen = KillAndWatch(reduced, 1);
  ASSERT_TRUE(GameManager::Instance().LevelWon);
  if (reduced) {
    EXPECT_EQ(seen.slowest, 1.0f);
    EXPECT_EQ(seen.deepestPunch, 0.0f);
  } else {
    EXPECT_NEAR(seen.slowest, FinalBlow::kSlowScale, 1e-4f);
    EXPECT_GT(seen.deepestPunch, 0.9f);
  }
}

INSTANTIATE_TEST_SUITE_P(ReducedMotion, FinalBlowMotionTest, ::testing::Bool());

TEST_F(FinalBlowTest, AKillThatLeavesEnemiesStandingIsNoFinalBlow) {
  const BeatSeen seen = KillAndWatch(false, 2);
  EXPECT_FALSE(GameManager::Instance().LevelWon);
  EXPECT_EQ(seen.slowest, 1.0f);
  EXPECT_EQ(seen.deepestPunch, 0.0f);
}

}  // namespace
}  // namespace game
