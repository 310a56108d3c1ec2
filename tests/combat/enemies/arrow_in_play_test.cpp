// The whole game, headless, in the section where the first archer comes: a thrust of the blade
// into an arrow's path deflects it, and the fighter who leaves the blade at rest takes the arrow.
#include <gtest/gtest.h>

#include <algorithm>

#include "combat/enemies/arrow_controller.h"
#include "combat/enemies/enemy_archer.h"
#include "combat/enemies/lone_enemy_in_play.h"
#include "combat/hit_effect.h"
#include "platform/render/particle_system.h"
#include "support/traced_lines.h"

namespace game {
namespace {

// The chapter whose first section brings a swordsman, then an archer.
constexpr int kArcherChapter = 1;

// How near the fighter an arrow is when the finger starts its thrust.
constexpr float kThrustDistance = 4;

class ArrowInPlayTest : public test_support::LoneEnemyInPlay<EnemyArcher> {
 protected:
  // The first arrow in flight within `distance` of the fighter, coming at it.
  [[nodiscard]] ArrowController* ArrowWithin(float distance) {
    for (ArrowController* arrow : Scene().FindObjectsOfType<ArrowController>()) {
      const float ahead = arrow->transform().position().x - fighter_->transform().position().x;
      if (!arrow->IsDead && ahead > 0 && ahead < distance) return arrow;
    }
    return nullptr;
  }
};

TEST_F(ArrowInPlayTest, AThrustIntoTheArrowsPathDeflectsIt) {
  ASSERT_NO_FATAL_FAILURE(StartAlone(kArcherChapter));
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
  ASSERT_TRUE(harness_.StepUntil(
      [&] { return test_support::TracedCount(trace_, "ArrowDeflected") > 0; }, 1.5))
      << "the blade never met the arrow";
  ASSERT_TRUE(arrow);
  EXPECT_TRUE(arrow->IsDead);
  EXPECT_EQ(test_support::BlowsBy(trace_, "arrow"), 0);
  EXPECT_EQ(fighter_->CurrentHealth, health);
}

TEST_F(ArrowInPlayTest, AFighterWhoLeavesTheBladeAtRestIsStruckAndBursts) {
  ASSERT_NO_FATAL_FAILURE(StartAlone(kArcherChapter));
  const int health = fighter_->CurrentHealth;
  ASSERT_TRUE(harness_.StepUntil([&] { return test_support::BlowsBy(trace_, "arrow") > 0; }, 10));
  EXPECT_LT(fighter_->CurrentHealth, health);
  EXPECT_EQ(test_support::TracedCount(trace_, "ArrowDeflected"), 0);
  // Struck, the body bursts in its own colour as under a blade.
  const bool bursting = std::ranges::any_of(Scene().FindObjectsOfType<HitEffect>(),
                                            [](auto* e) { return e->DebriParticles->isPlaying(); });
  EXPECT_TRUE(bursting);
}

}  // namespace
}  // namespace game
