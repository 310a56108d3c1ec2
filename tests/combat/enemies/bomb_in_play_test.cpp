// The whole game, headless, in the section where the first bomber comes: a blade held in a
// bomb's path bats it back, and a bomb falling on a fighter who leaves the blade at rest bursts on
// the body, where a blade could have met it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <glm/common.hpp>

#include "combat/enemies/bomb_controller.h"
#include "combat/enemies/enemy_bomber.h"
#include "combat/enemies/enemy_controller.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "platform/physics/collider.h"
#include "support/game_harness.h"

namespace game {
namespace {

// How far the finger travels, in screen points, for each world unit between tip and bomb, and
// at most in one frame.
constexpr float kPointsPerUnit = 20;
constexpr float kMostPointsPerFrame = 14;

class BombInPlayTest : public ::testing::Test {
 protected:
  // Chapter 3's first section with every enemy but the bomber struck down, so only bombs come
  // at the fighter.
  void StartBomberAlone() {
    test_support::TapIntoPlay(harness_, test_support::SaveAtSection(3, 0));
    ASSERT_TRUE(harness_.StepUntil([&] { return Scene().FindObjectOfType<EnemyBomber>(); }, 10));
    for (EnemyController* enemy : Scene().FindObjectsOfType<EnemyController>()) {
      if (!dynamic_cast<EnemyBomber*>(enemy)) enemy->TakeDamage(enemy->CurrentHealth);
    }
    fighter_ = GameManager::Instance().PlayerController.get();
    ASSERT_NE(fighter_, nullptr);
  }

  engine::Scene& Scene() { return harness_.engine().activeScene(); }

  [[nodiscard]] BombController* LiveBomb() {
    for (BombController* bomb : Scene().FindObjectsOfType<BombController>()) {
      if (!bomb->IsExploded) return bomb;
    }
    return nullptr;
  }

  [[nodiscard]] int Count(const std::string& event, const std::string& by = "") const {
    return static_cast<int>(
        std::count_if(trace_.lines().begin(), trace_.lines().end(), [&](const auto& line) {
          return line["event"] == event && (by.empty() || line["by"] == by);
        }));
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

  engine::Trace::Capture trace_;
  test_support::GameHarness harness_;
  PlayerController* fighter_ = nullptr;
};

TEST_F(BombInPlayTest, ABladeHeldInTheBombsPathBatsItBack) {
  StartBomberAlone();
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
        return Count("BombBounced") > 0 || Count("PlayerDamaged", "bomb") > 0;
      },
      20);
  ASSERT_TRUE(batted) << "no bomb came down";
  EXPECT_GT(Count("BombBounced"), 0) << "the bomb burst on the fighter";
  EXPECT_EQ(Count("PlayerDamaged", "bomb"), 0);
  // Sent back along the stage, it lands in play and bursts where it comes down.
  const engine::Ref<BombController> bomb = LiveBomb();
  ASSERT_TRUE(bomb);
  harness_.Release();
  EXPECT_TRUE(harness_.StepUntil([&] { return !bomb || bomb->IsExploded; }, 5));
  EXPECT_TRUE(bomb && bomb->IsExploded) << "it left the play space";
}

TEST_F(BombInPlayTest, ABombOnAFighterAtRestBurstsOnTheBody) {
  StartBomberAlone();
  const int health = fighter_->CurrentHealth;
  ASSERT_TRUE(harness_.StepUntil([&] { return Count("PlayerDamaged", "bomb") > 0; }, 20));
  EXPECT_LT(fighter_->CurrentHealth, health);
  EXPECT_EQ(Count("BombBounced"), 0);
  const auto bombs = Scene().FindObjectsOfType<BombController>();
  const auto burst = std::ranges::find_if(bombs, [](auto* bomb) { return bomb->IsExploded; });
  ASSERT_NE(burst, bombs.end());
  EXPECT_LE((*burst)->transform().position().y, TopBoneHeight() + 0.5f)
      << "it burst above the body";
}

}  // namespace
}  // namespace game
