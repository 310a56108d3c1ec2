// The whole game, headless, in the section where the first archer comes: a thrust of the blade
// into an arrow's path deflects it, and the fighter who leaves the blade at rest takes the arrow.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/hit_effect.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/engine/trace.h"
#include "platform/render/particle_system.h"
#include "support/game_harness.h"

namespace game {
namespace {

// How near the fighter an arrow is when the finger starts its thrust.
constexpr float kThrustDistance = 4;

class ArrowInPlayTest : public ::testing::Test {
 protected:
  // Chapter 1's first section with its swordsman struck down once the archer is on stage, so
  // only arrows come at the fighter.
  void StartArcherAlone() {
    test_support::TapIntoPlay(harness_, test_support::SaveAtSection(1, 0));
    ASSERT_TRUE(harness_.StepUntil([&] { return Scene().FindObjectOfType<EnemyArcher>(); }, 10));
    for (EnemyStandard* melee : Scene().FindObjectsOfType<EnemyStandard>()) {
      melee->TakeDamage(melee->CurrentHealth);
    }
    fighter_ = GameManager::Instance().PlayerController.get();
    ASSERT_NE(fighter_, nullptr);
  }

  engine::Scene& Scene() { return harness_.engine().activeScene(); }

  // The first arrow in flight within `distance` of the fighter, coming at it.
  [[nodiscard]] ArrowController* ArrowWithin(float distance) {
    for (ArrowController* arrow : Scene().FindObjectsOfType<ArrowController>()) {
      const float ahead = arrow->transform().position().x - fighter_->transform().position().x;
      if (!arrow->IsDead && ahead > 0 && ahead < distance) return arrow;
    }
    return nullptr;
  }

  [[nodiscard]] int Count(const std::string& event, const std::string& by = "") const {
    return static_cast<int>(
        std::count_if(trace_.lines().begin(), trace_.lines().end(), [&](const auto& line) {
          return line["event"] == event && (by.empty() || line["by"] == by);
        }));
  }

  engine::Trace::Capture trace_;
  test_support::GameHarness harness_;
  PlayerController* fighter_ = nullptr;
};

TEST_F(ArrowInPlayTest, AThrustIntoTheArrowsPathDeflectsIt) {
  StartArcherAlone();
  ASSERT_TRUE(harness_.StepUntil([&] { return ArrowWithin(kThrustDistance); }, 10));
  const engine::Ref<ArrowController> arrow = ArrowWithin(kThrustDistance);
  const int health = fighter_->CurrentHealth;
  // A short drag toward the archer holds the blade out in front of the chest.
  glm::vec2 finger = test_support::kPlayArea;
  harness_.Press(finger);
  harness_.Step();
  for (int frame = 0; frame < 6; ++frame) {
    finger.x += 12;
    harness_.Move(finger);
    harness_.Step();
  }
  ASSERT_TRUE(harness_.StepUntil([&] { return Count("ArrowDeflected") > 0; }, 1.5))
      << "the blade never met the arrow";
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsDead);
  EXPECT_EQ(Count("PlayerDamaged", "arrow"), 0);
  EXPECT_EQ(fighter_->CurrentHealth, health);
}

TEST_F(ArrowInPlayTest, AFighterWhoLeavesTheBladeAtRestIsStruckAndBursts) {
  StartArcherAlone();
  const int health = fighter_->CurrentHealth;
  ASSERT_TRUE(harness_.StepUntil([&] { return Count("PlayerDamaged", "arrow") > 0; }, 10));
  EXPECT_LT(fighter_->CurrentHealth, health);
  EXPECT_EQ(Count("ArrowDeflected"), 0);
  // Struck, the body bursts in its own colour as under a blade.
  const bool bursting = std::ranges::any_of(Scene().FindObjectsOfType<HitEffect>(),
                                            [](auto* e) { return e->DebriParticles->isPlaying(); });
  EXPECT_TRUE(bursting);
}

}  // namespace
}  // namespace game
