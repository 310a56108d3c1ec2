// The fighter's own death ends the run in slow motion with the camera punching in, as a
// chapter's last kill does, unless the player asked for reduced motion; the lose screen and its
// buttons keep their game-time waits and come no more than a moment later in real time.
#include <algorithm>

#include <gtest/gtest.h>

#include "combat/final_blow.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "combat/time_warp.h"
#include "flow/camera_controller.h"
#include "flow/game_manager.h"
#include "flow/game_states.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "save/save_mgr.h"
#include "support/game_harness.h"
#include "ui/ui_panel_lose.h"

namespace game {
namespace {

// What the beat may add to the wait for the lose screen, in real seconds: its own length less
// the game time it lets pass.
constexpr double kBeatDelayBound = 0.4;

class FighterDeathBeat : public ::testing::TestWithParam<bool> {
 protected:
  test_support::GameHarness harness;
};

TEST_P(FighterDeathBeat, TheRunsEndLandsInSlowMotionAndTheLoseScreenKeepsItsWaits) {
  const bool reduced = GetParam();
  test_support::TapIntoPlay(harness, test_support::kFirstSwordsmanRecord);
  SaveMgr::SetFeel({.ReducedMotion = reduced});
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(harness.StepUntil([&] { return manager.LevelStarted; }, 1.0));
  PlayerController& fighter = *manager.PlayerController;
  const engine::Time& clock = harness.engine().time();
  const CameraController& camera = *manager.CameraController;
  UIPanelLose& lose = *UIPanelLose::Instance();
  const auto loseOpen = [] { return UIPanelLose::IsOpen(); };
  const auto restartShown = [&] {
    return loseOpen() && lose.RestartButton->gameObject().activeSelf();
  };

  const double diedAt = clock.timeSeconds();
  const double diedAtReal = clock.unscaledTimeSeconds();
  fighter.TakeDamage(fighter.CurrentHealth);
  ASSERT_TRUE(fighter.IsDead);
  float slowest = 1;
  float deepestPunch = 0;
  double openedAt = 0;
  double openedAtReal = 0;
  for (int frame = 0; frame < 600 && !restartShown(); ++frame) {
    harness.Step();
    const float scale = clock.timeScale();
    if (scale > TimeWarp::kFreezeScale) slowest = std::min(slowest, scale);
    deepestPunch = std::max(deepestPunch, camera.punchIn());
    if (openedAt == 0 && loseOpen()) {
      openedAt = clock.timeSeconds();
      openedAtReal = clock.unscaledTimeSeconds();
    }
  }
  ASSERT_TRUE(restartShown());
  if (reduced) {
    EXPECT_EQ(slowest, 1.0f);
    EXPECT_EQ(deepestPunch, 0.0f);
  } else {
    EXPECT_NEAR(slowest, FinalBlow::kSlowScale, 1e-4f);
    EXPECT_GT(deepestPunch, 0.9f);
  }
  EXPECT_EQ(clock.timeScale(), 1.0f);
  EXPECT_EQ(camera.punchIn(), 0.0f);

  // Game time: both waits whole (to the rounding of sums of frames).
  constexpr double kRounding = 1e-6;
  EXPECT_GE(openedAt - diedAt, EndState::kScreenDelaySeconds - kRounding);
  EXPECT_GE(clock.timeSeconds() - openedAt, UIPanelLose::kRestartDelaySeconds - kRounding);
  // Real time: the beat is over before the screen opens, so the restart button follows it at
  // full speed, and the screen comes no more than a moment later than without the beat.
  const double frame = test_support::GameHarness::kFrameSeconds;
  EXPECT_LE(clock.unscaledTimeSeconds() - openedAtReal, UIPanelLose::kRestartDelaySeconds + frame);
  EXPECT_LE(openedAtReal - diedAtReal, EndState::kScreenDelaySeconds + TimeWarp::kKillSeconds +
                                           (reduced ? 0 : kBeatDelayBound) + 2 * frame);
}

INSTANTIATE_TEST_SUITE_P(ReducedMotion, FighterDeathBeat, ::testing::Bool());

}  // namespace
}  // namespace game
