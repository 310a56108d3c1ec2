/*
 * Checks that the animator moves bones found by name, changes state on request or when a clip
 * ends, and leaves alone what is not its own. The fixture builds a small body with three bones and
 * a lid before any animator is added; the tests then tick the engine and measure rotations.
 */
#include "platform/anim/animator.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/physics/ragdoll_layout.h"

namespace engine {
namespace {

namespace bones = ragdoll_bones;

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    body = &CreateGameObject("Body");
    for (const char* name : {bones::kSpine, bones::kUpperLegLeft, bones::kUpperArmRight}) {
      bone[name] = &CreateGameObject(name, &body->transform()).transform();
    }
    lid = &CreateGameObject("Lid", &body->transform()).transform();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) engine.Tick(1.0 / 60.0);
  }
  // Angle of the bone away from its rest rotation, degrees.
  float Bent(const char* name) { return glm::degrees(glm::angle(bone[name]->localRotation())); }

  Engine engine;
  GameObject* body;
  std::map<std::string, Transform*> bone;
  Transform* lid;
};

TEST_F(AnimatorTest, PlaysTheDefaultStateOnEnableAndSwitchesByName) {
  Animator& animator = body->AddComponent<Animator>();
  EXPECT_EQ(animator.currentState(), "Idle");
  animator.Play("Run");
  EXPECT_EQ(animator.currentState(), "Run");
  float widest = 0.0f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    // The widest angle is kept because a striding leg passes through rest, where a single look
    // could find it almost straight.
    widest = std::max(widest, Bent(bones::kUpperLegLeft));
  }
  EXPECT_GT(widest, 30.0f);  // the legs stride
}

TEST_F(AnimatorTest, OneShotStatesReturnToIdle) {
  Animator& animator = body->AddComponent<Animator>();
  animator.Play("Shoot");
  Frames(10);
  EXPECT_EQ(animator.currentState(), "Shoot");
  EXPECT_GT(Bent(bones::kUpperArmRight), 45.0f);  // the bow arm is up
  // The shot is still playing after 10 frames and over by 40. The 20 frames after that give the
  // arm time to sink back.
  Frames(30);
  EXPECT_EQ(animator.currentState(), "Idle");
  Frames(20);
  EXPECT_LT(Bent(bones::kUpperArmRight), 10.0f);
}

TEST_F(AnimatorTest, ChestStaysOpen) {
  Animator& animator = body->AddComponent<Animator>();
  // With no default state there is nothing to fall back to once the lid is open.
  animator.defaultState.clear();
  animator.Play("Open");
  Frames(120);
  EXPECT_EQ(animator.currentState(), "Open");
  EXPECT_NEAR(glm::degrees(glm::angle(lid->localRotation())), 110.0f, 0.5f);
}

TEST_F(AnimatorTest, BonesOutsideItsStatesAndWhileDisabledAreLeftAlone) {
  Animator& animator = body->AddComponent<Animator>();
  animator.states = {"Idle", "Shoot"};  // an archer: its spine is aimed by game code
  const glm::quat aimed = glm::angleAxis(0.7f, glm::vec3(0, 1, 0));
  bone[bones::kSpine]->SetLocalRotation(aimed);
  animator.Play("Shoot");
  Frames(20);
  // Exact equality, because a single write to the spine by the animator would already be wrong.
  EXPECT_EQ(bone[bones::kSpine]->localRotation(), aimed);

  animator.Play("Run");  // not one of its states
  EXPECT_EQ(animator.currentState(), "Shoot");

  animator.SetEnabled(false);
  // The shot is still under way here, so the arm would keep moving if the disabled animator went
  // on.
  const glm::quat held = bone[bones::kUpperArmRight]->localRotation();
  Frames(10);
  EXPECT_EQ(bone[bones::kUpperArmRight]->localRotation(), held);
}

}  // namespace
}  // namespace engine
