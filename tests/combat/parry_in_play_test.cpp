// The whole game, headless: the player holds the blade out into the first swordsman's swing and
// the physics brings the two tips together. The parry rings, pauses the swing and throws both
// fighters apart, and neither is hurt by it.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/enemy_standard.h"
#include "combat/enemies/follow_recorded_attack.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "platform/physics/rigidbody.h"
#include "support/game_harness.h"
#include "support/traced_lines.h"

namespace game {
namespace {

int ClashesIn(const test_support::RecordingAudioDevice& audio) {
  return static_cast<int>(
      std::count_if(audio.played.begin(), audio.played.end(),
                    [](const auto& clip) { return clip.clip == "ClashSound"; }));
}

TEST(ParryInPlayTest, ABladeHeldIntoTheSwingParriesItAndThrowsBothFightersApart) {
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
  test_support::TapIntoPlay(harness, test_support::kFirstSwordsmanRecord);
  GameManager& manager = GameManager::Instance();
  ASSERT_TRUE(manager.LevelStarted);
  PlayerController& fighter = *manager.PlayerController;
  auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyStandard>();
  ASSERT_NE(enemy, nullptr);

  // A short drag toward the enemy holds the blade out in front of the fighter, then the finger
  // lifts and the blade stays there.
  harness.Press(test_support::kPlayArea);
  harness.Step();
  for (int frame = 0; frame < 4; ++frame) {
    harness.Move(test_support::kPlayArea + glm::vec2(10 * (frame + 1), 0));
    harness.Step();
  }
  harness.Release();
  harness.Step();
  harness.audio().played.clear();

  ASSERT_TRUE(
      harness.StepUntil([&] { return test_support::TracedCount(trace, "Parry") > 0; }, 20.0))
      << "the swordsman's blade never met the fighter's";
  EXPECT_EQ(test_support::TracedCount(trace, "Parry"), 1);
  EXPECT_EQ(ClashesIn(harness.audio()), 1);
  EXPECT_TRUE(enemy->Follower->InDelay) << "its swing holds still";
  // Thrown apart: the fighter back to the left, the enemy back to the right.
  EXPECT_LT(fighter.Rb->velocity().x, 0);
  EXPECT_GT(enemy->Rb->velocity().x, 0);
  EXPECT_EQ(fighter.CurrentHealth, fighter.MaxHealth);
  EXPECT_EQ(enemy->CurrentHealth, enemy->MaxHealth);

  harness.StepSeconds(0.4);
  EXPECT_FALSE(enemy->Follower->InDelay) << "the swing goes on after the pause";
}

}  // namespace
}  // namespace game
