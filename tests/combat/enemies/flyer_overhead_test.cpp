// The whole game, headless, in the section where flyers first come: a flyer that reaches the
// fighter from straight above must not settle on the fighter's head, out of the blade's reach,
// after one strike. Its strike throws the fighter clear and it closes in to strike again.
#include <gtest/gtest.h>

#include "combat/enemies/enemy_flying.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "support/game_harness.h"
#include "support/traced_lines.h"

namespace game {
namespace {

constexpr float kHighAboveTheHead = 9;
constexpr double kWatchSeconds = 4;

TEST(FlyerOverheadTest, AFlyerComingDownOnTheFighterStrikesAgainAndAgain) {
  engine::Trace::Capture trace;
  test_support::GameHarness harness;
  test_support::TapIntoPlay(harness, test_support::SaveAtSection(1, 1));
  ASSERT_TRUE(GameManager::Instance().LevelStarted);
  engine::Scene& scene = harness.engine().activeScene();
  ASSERT_TRUE(harness.StepUntil([&] { return scene.FindObjectOfType<EnemyFlying>(); }, 10.0));
  EnemyFlying& flyer = *scene.FindObjectOfType<EnemyFlying>();
  const PlayerController& fighter = *GameManager::Instance().PlayerController;
  const glm::vec3 feet = fighter.transform().position();
  flyer.transform().SetPosition(
      {feet.x, feet.y + kHighAboveTheHead, flyer.transform().position().z});

  // Only this flyer fights: any other is struck down as it comes.
  harness.StepUntil(
      [&] {
        for (EnemyFlying* other : scene.FindObjectsOfType<EnemyFlying>()) {
          if (other != &flyer && !other->IsDead) other->TakeDamage(other->CurrentHealth);
        }
        return fighter.IsDead;
      },
      kWatchSeconds);
  EXPECT_FALSE(flyer.IsDead);
  EXPECT_GE(test_support::BlowsBy(trace, "flyer"), 3);
}

}  // namespace
}  // namespace game
