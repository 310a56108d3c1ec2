/*
 * Runs an IKChain on a hanging arm inside a real Engine. The fixture builds the bones and a goal
 * transform, and the pose tests move the goal, tick one frame and read world positions back. The
 * body test needs no tick: it watches how enabling the chain and changing its bone list switch a
 * bone's Rigidbody in and out of simulated kinematic mode.
 */
#include "platform/anim/ik_chain.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace engine {
namespace {

// A shoulder with upper and lower arm bones, a hand, and a weapon whose tip is the end
// effector: the tip hangs below the hand through the weapon, a rigid offset.
class IKChainTest : public ::testing::Test {
 protected:
  IKChainTest() {
    engine.time().SetFixedDelta(0.02f);
    upper = &Bone("UpperArm", {0, 2, 0}, nullptr);
    lower = &Bone("LowerArm", {0, -0.3f, 0}, upper);
    hand = &Bone("Hand", {0, -0.3f, 0}, lower);
    Transform& weapon = Bone("Weapon", {0, -0.05f, 0.05f}, hand);
    tip = &Bone("Tip", {0, -0.6f, 0}, &weapon);
    goal = &CreateGameObject("Follower").transform();
    chain = &tip->gameObject().AddComponent<IKChain>();
    chain->target = goal;
    // The weapon is left out, so hand to tip counts as one segment of about 0.65. With the two 0.3
    // bones the arm reaches about 1.25 from the shoulder.
    for (Transform* bone : {upper, lower, hand, tip}) chain->AddBone(*bone);
  }

  Transform& Bone(const char* name, glm::vec3 local, Transform* parent) {
    Transform& bone = CreateGameObject(name, parent).transform();
    bone.SetLocalPosition(local);
    return bone;
  }

  // Must be constructed before the constructor body runs, since CreateGameObject is called there.
  Engine engine;
  Transform *upper, *lower, *hand, *tip, *goal;
  IKChain* chain;
};

TEST_F(IKChainTest, TipReachesAReachableTargetWithinOneCentimetre) {
  // These lie about 0.70, 0.88 and 0.97 from the shoulder, all within reach. The pose carries over
  // from one target to the next.
  for (glm::vec3 target :
       {glm::vec3(0.6f, 2.3f, 0.2f), glm::vec3(-0.5f, 1.4f, 0.4f), glm::vec3(0.2f, 2.9f, -0.3f)}) {
    goal->SetPosition(target);
    engine.Tick(1.0 / 60.0);
    EXPECT_LT(glm::distance(tip->position(), target), 0.01f);
    EXPECT_LT(glm::distance(upper->position(), glm::vec3(0, 2, 0)), 1e-5f);  // the root stays
  }
}

TEST_F(IKChainTest, ChainPointsAtAnUnreachableTarget) {
  // About 6.5 from the shoulder at (0, 2, 0), far beyond the arm's reach.
  const glm::vec3 target(5, 6, 1);
  goal->SetPosition(target);
  engine.Tick(1.0 / 60.0);
  const glm::vec3 aim = glm::normalize(target - upper->position());
  EXPECT_GT(glm::dot(glm::normalize(tip->position() - upper->position()), aim), 0.999f);
  // Looser than the tip's bound: 0.99 allows the first bone about 8 degrees off the aim, 0.999
  // allows the tip under 3.
  EXPECT_GT(glm::dot(glm::normalize(lower->position() - upper->position()), aim), 0.99f);
}

TEST_F(IKChainTest, DrivesItsBonesBodiesOnlyWhileEnabled) {
  Rigidbody& arm = lower->gameObject().AddComponent<Rigidbody>();
  lower->gameObject().AddComponent<CapsuleCollider>();
  EXPECT_FALSE(arm.simulatedKinematic());  // added after the chain was enabled: not yet driven
  // Adding the bones again is what makes the chain take up the new body.
  chain->ClearBones();
  for (Transform* bone : {upper, lower, hand, tip}) chain->AddBone(*bone);
  EXPECT_TRUE(arm.simulatedKinematic());
  chain->SetEnabled(false);
  EXPECT_FALSE(arm.simulatedKinematic());
  chain->SetEnabled(true);
  EXPECT_TRUE(arm.simulatedKinematic());
  // Clearing must hand the body back even though the chain is still enabled.
  chain->ClearBones();
  EXPECT_FALSE(arm.simulatedKinematic());
}

TEST_F(IKChainTest, DisabledChainLeavesTheBonesAlone) {
  chain->SetEnabled(false);
  goal->SetPosition({0.6f, 2.3f, 0.2f});
  const glm::vec3 before = tip->position();
  engine.Tick(1.0 / 60.0);
  // Exact equality, because a disabled chain should write nothing at all.
  EXPECT_EQ(tip->position(), before);
}

}  // namespace
}  // namespace engine
