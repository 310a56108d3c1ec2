// The whole game, headless: the fighter stays on its stage whatever the finger or a hit does.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "combat/enemies/enemy_movement.h"
#include "combat/enemies/enemy_standard.h"
#include "combat/player_controller.h"
#include "combat/swing_script.h"
#include "data/templates/stage_bounds.h"
#include "data/templates/template_components.h"
#include "flow/game_manager.h"
#include "platform/engine/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "support/game_harness.h"

namespace game {
namespace {

class FighterOnStageTest : public ::testing::Test {
 protected:
  // A returning player in play in the first chapter's second section, one swordsman ahead.
  void SetUp() override {
    test_support::TapIntoPlay(
        harness,
        R"({"LaunchCount":3,"CurrentLevel":0,"CurrentSection":1,"TotalLevel":4,"BestChapter":1})");
    manager = &GameManager::Instance();
    fighter = manager->PlayerController.get();
    ASSERT_TRUE(fighter);
    ASSERT_TRUE(manager->LevelStarted);
  }

  float FloorTop() const { return MeshBounds(*manager->CurrentStage).max().y; }

  test_support::GameHarness harness;
  GameManager* manager = nullptr;
  PlayerController* fighter = nullptr;
};

// A hit's cooldown switches the struck shell off for a moment; the fighter keeps its feet.
TEST_F(FighterOnStageTest, AFighterWhoseShellIsOffStillStandsOnTheFloor) {
  auto* shell = fighter->gameObject().GetComponent<engine::CapsuleCollider>();
  ASSERT_TRUE(shell);
  harness.Step(30);
  const float standing = fighter->transform().position().y;
  shell->SetEnabled(false);
  harness.StepSeconds(1.0);
  EXPECT_NEAR(fighter->transform().position().y, standing, 0.05f);
  EXPECT_GT(fighter->transform().position().y, FloorTop() - 0.05f);
}

// Dragging on and on towards the enemy walks the fighter into it and on towards the end wall;
// it neither climbs the enemy nor passes the wall, until the section is won and it runs on.
TEST_F(FighterOnStageTest, DraggingOnAndOnTowardsTheEndWallNeverLeavesTheStage) {
  const Walkway walkway = StageWalkway(*manager->CurrentStage, 0);
  const float floorTop = FloorTop();
  const int section = manager->CurrentSection;
  glm::vec2 finger{100, 330};
  for (int stroke = 0; stroke < 12 && manager->CurrentSection == section; ++stroke) {
    finger = {100, 330};
    harness.Press(finger);
    for (int frame = 0; frame < 40; ++frame) {
      finger += glm::vec2(10, frame % 10 < 5 ? 4 : -4);
      harness.Move(finger);
      harness.Step();
      if (manager->CurrentSection != section) break;
      const glm::vec3 at = fighter->transform().position();
      ASSERT_LT(at.x, walkway.maxX) << "stroke " << stroke << " frame " << frame;
      ASSERT_LT(at.y, floorTop + 0.5f) << "stroke " << stroke << " frame " << frame;
    }
    harness.Release();
    harness.Step(2);
  }
}

// The fighter walks by moving its transform; it stops at an enemy in its way instead of stepping
// through it to stand behind it, facing the wrong way.
TEST_F(FighterOnStageTest, DraggingIntoAnEnemyNeverWalksThroughIt) {
  auto* enemy = harness.engine().activeScene().FindObjectOfType<EnemyStandard>();
  ASSERT_TRUE(enemy);
  enemy->EnemyMovement->SetEnabled(false);
  enemy->TakeDamage(-1000);  // it outlasts every hit of the drag
  for (int stroke = 0; stroke < 8; ++stroke) {
    glm::vec2 finger{100, 400};
    harness.Press(finger);
    for (int frame = 0; frame < 40; ++frame) {
      finger.x += 10;
      harness.Move(finger);
      harness.Step();
      ASSERT_LT(fighter->transform().position().x, enemy->transform().position().x)
          << "stroke " << stroke << " frame " << frame;
    }
    harness.Release();
    harness.Step(2);
  }
}

// Walking kicks the free ragdoll's legs every quarter of a second; the joints hold, so the feet
// stay on the legs and the body stays in one piece on its feet.
TEST_F(FighterOnStageTest, WalkingToAndFroKeepsTheFightersBodyInOnePiece) {
  const auto joints = fighter->gameObject().GetComponentsInChildren<engine::RagdollJoint>(true);
  ASSERT_GE(joints.size(), 10u);
  std::vector<glm::vec3> rest;
  for (const engine::RagdollJoint* joint : joints)
    rest.push_back(joint->transform().localPosition());
  const float scale = fighter->transform().lossyScale().x;
  float worstGap = 0;
  for (int stroke = 0; stroke < 8; ++stroke) {
    glm::vec2 finger{270, 330};
    harness.Press(finger);
    for (int frame = 0; frame < 40; ++frame) {
      finger.x += frame < 20 ? -8.0f : 8.0f;
      finger.y += frame % 10 < 5 ? 6.0f : -6.0f;
      harness.Move(finger);
      harness.Step();
      for (std::size_t i = 0; i < joints.size(); ++i) {
        const float gap = glm::distance(joints[i]->transform().localPosition(), rest[i]) * scale;
        worstGap = std::max(worstGap, gap);
      }
      ASSERT_LT(fighter->transform().position().y, FloorTop() + 0.5f);
    }
    harness.Release();
    harness.Step(2);
  }
  EXPECT_LT(worstGap, 0.25f);
}

TEST_F(FighterOnStageTest, AFighterWhoFallsOutOfThePlaySpaceLosesTheRun) {
  std::vector<bool> outcomes;
  const auto subscription =
      manager->OnLevelEnd.Subscribe([&](bool won) { outcomes.push_back(won); });
  glm::vec3 below = fighter->transform().position();
  below.y = MeshBounds(*manager->CurrentStage).min().y - kFallOutDepth - 1;
  fighter->transform().SetPosition(below);
  harness.Step(2);
  EXPECT_EQ(outcomes, std::vector<bool>{false});
}

}  // namespace
}  // namespace game
