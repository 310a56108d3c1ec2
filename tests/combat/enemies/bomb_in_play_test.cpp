// The whole game, headless, in the section where the first bomber comes: a blade held in a
// bomb's path bats it back, and a bomb falling on a fighter who leaves the blade at rest bursts on
// the body, where a blade could have met it.
#include <gtest/gtest.h>

#include <algorithm>

#include <glm/common.hpp>

#include "combat/enemies/bomb_controller.h"
#include "combat/enemies/enemy_bomber.h"
#include "combat/enemies/lone_enemy_in_play.h"
#include "data/templates/template_components.h"
#include "platform/physics/collider.h"
#include "support/traced_lines.h"

namespace game {
namespace {

// The chapter whose first section brings a pirate, then a bomber.
constexpr int kBomberChapter = 3;

// How far the finger travels, in screen points, for each world unit between tip and bomb, and
// at most in one frame.
constexpr float kPointsPerUnit = 20;
constexpr float kMostPointsPerFrame = 14;

class BombInPlayTest : public test_support::LoneEnemyInPlay<EnemyBomber> {
 protected:
  [[nodiscard]] BombController* LiveBomb() {
    for (BombController* bomb : Scene().FindObjectsOfType<BombController>()) {
      if (!bomb->IsExploded) return bomb;
    }
    return nullptr;
  }

  // The height of the fighter's highest ragdoll bone.
  [[nodiscard]] float TopBoneHeight() const {
    float top = fighter_->transform().position().y;
    for (const engine::Collider* bone :
         fighter_->PlayerSkin->gameObject().GetComponentsInChildren<engine::Collider>(true)) {
      top = std::max(top, bone->transform().position().y);
    }
    return top;
  }
};

TEST_F(BombInPlayTest, ABladeHeldInTheBombsPathBatsItBack) {
  ASSERT_NO_FATAL_FAILURE(StartAlone(kBomberChapter));
  glm::vec2 finger = test_support::kPlayArea;
  harness_.Press(finger);
  // The finger steers the tip toward each bomb in flight, as a player's eye follows the lob.
  const bool batted = harness_.StepUntil(
      [&] {
        if (BombController* bomb = LiveBomb()) {
          const glm::vec3 gap = bomb->transform().position() - fighter_->Tip->position();
          const glm::vec2 toward(gap.x * kPointsPerUnit, -gap.y * kPointsPerUnit);
          finger +=
              glm::clamp(toward, glm::vec2(-kMostPointsPerFrame), glm::vec2(kMostPointsPerFrame));
          harness_.Move(finger);
        }
        return test_support::TracedCount(trace_, "BombBounced") > 0 ||
               test_support::BlowsBy(trace_, "bomb") > 0;
      },
      20);
  ASSERT_TRUE(batted) << "no bomb came down";
  EXPECT_GT(test_support::TracedCount(trace_, "BombBounced"), 0) << "the bomb burst on the fighter";
  EXPECT_EQ(test_support::BlowsBy(trace_, "bomb"), 0);
  // Sent back along the stage, it lands in play and bursts where it comes down.
  const engine::Ref<BombController> bomb = LiveBomb();
  ASSERT_TRUE(bomb);
  harness_.Release();
  EXPECT_TRUE(harness_.StepUntil([&] { return !bomb || bomb->IsExploded; }, 5));
  EXPECT_TRUE(bomb && bomb->IsExploded) << "it left the play space";
}

TEST_F(BombInPlayTest, ABombOnAFighterAtRestBurstsOnTheBody) {
  ASSERT_NO_FATAL_FAILURE(StartAlone(kBomberChapter));
  const int health = fighter_->CurrentHealth;
  ASSERT_TRUE(harness_.StepUntil([&] { return test_support::BlowsBy(trace_, "bomb") > 0; }, 20));
  EXPECT_LT(fighter_->CurrentHealth, health);
  EXPECT_EQ(test_support::TracedCount(trace_, "BombBounced"), 0);
  const auto bombs = Scene().FindObjectsOfType<BombController>();
  const auto burst = std::ranges::find_if(bombs, [](auto* bomb) { return bomb->IsExploded; });
  ASSERT_NE(burst, bombs.end());
  EXPECT_LE((*burst)->transform().position().y, TopBoneHeight() + 0.5f)
      << "it burst above the body";
}

}  // namespace
}  // namespace game
