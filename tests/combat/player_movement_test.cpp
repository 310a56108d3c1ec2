/*
 * Checks how far the fighter's root moves for a given Dir and Speed, and when its legs step. An
 * enabled fighter moves on physics steps and a disabled one on frames, so SetEnabled(false) stands
 * for the run between stages. The root is made kinematic in SetUp, which leaves the movement code
 * as the one thing that shifts it.
 */
#include "combat/player_movement.h"

#include "combat/combat_fixture.h"

namespace game {
namespace {

class PlayerMovementTest : public test_support::CombatScene {
 protected:
  void SetUp() override {
    Load([this](engine::Scene& scene) { fighter_ = &AddFighter(scene, {0, 0.9f, 0}); });
    fighter_->SetupPlayer();
    movement_ = fighter_->PlayerMovement.get();
    // Nothing else moves the root in these tests.
    fighter_->Rb->SetKinematic(true);
  }

  float X() const { return fighter_->transform().position().x; }

  PlayerController* fighter_ = nullptr;
  PlayerMovement* movement_ = nullptr;
};

TEST_F(PlayerMovementTest, WhileFightingTheBodyDriftsOnceEveryPhysicsStep) {
  movement_->Speed = 6.5f;
  fighter_->Dir = {1, 0, 0};
  const float before = X();
  Frames(1, 0.02);  // exactly one physics step
  // Speed times step: 6.5 * 0.02 = 0.13.
  EXPECT_NEAR(X() - before, 0.13f, 1e-4f);
  EXPECT_TRUE(movement_->IsMoving);
}

TEST_F(PlayerMovementTest, BetweenStagesTheBodyRunsEveryFrame) {
  fighter_->SetEnabled(false);
  movement_->Speed = 12;
  fighter_->Dir = {1, 0, 0};
  const float before = X();
  Frames(6);  // a tenth of a second, during which five physics steps also pass
  // 12 / 60 = 0.2 a frame, 1.2 in all. Moving on the physics steps as well would add 0.24 for
  // each.
  EXPECT_NEAR(X() - before, 6 * 0.2f, 1e-3f);
}

TEST_F(PlayerMovementTest, AFrameLongerThanTheEasingMovesTheWholeDirection) {
  fighter_->SetEnabled(false);
  fighter_->Dir = {0.5f, 0, 0};
  const float before = X();
  Frames(1, 0.5);
  // The share of Dir covered in a frame is capped at one, so a long frame cannot overshoot.
  EXPECT_NEAR(X() - before, 0.5f, 1e-4f);
}

float LegSpeed(const PlayerController& fighter) {
  const std::vector<engine::Ref<engine::Rigidbody>>& legs = fighter.PlayerMovement->Legs;
  return glm::length(legs[1]->velocity()) + glm::length(legs[3]->velocity());
}

TEST_F(PlayerMovementTest, LegsStepOnlyWhileTheBodyMoves) {
  ASSERT_EQ(movement_->Legs.size(), 4u);
  fighter_->SetEnabled(false);  // the level flow sets Dir: standing, then running
  fighter_->Dir = {0, 0, 0};
  // Lets any leg motion left from setup die down before standing is checked.
  Frames(40);
  EXPECT_FALSE(movement_->IsMoving);
  EXPECT_FLOAT_EQ(LegSpeed(*fighter_), 0);

  fighter_->Dir = {1, 0, 0};
  Frames(20);
  EXPECT_TRUE(movement_->IsMoving);
  EXPECT_GT(LegSpeed(*fighter_), 0);
}

}  // namespace
}  // namespace game
