/*
 * Runs the whole physics and inverse kinematics stack on ready-made scenes and checks where bodies
 * end up. One test steps a built sandbox until its dropped ragdolls lie down, then moves the
 * pointer target. The other holds a simulated fighter up by a kinematic root and disables its arm
 * chain.
 */
#include "platform/physics/sandbox.h"

#include "platform/anim/ik_chain.h"
#include "platform/physics/physics_scene_fixture.h"

namespace engine::test {
namespace {

using SandboxTest = PhysicsSceneTest;

TEST_F(SandboxTest, RagdollsLandAndTheArmReachesForTheTarget) {
  const PhysicsSandbox sandbox = BuildPhysicsSandbox(engine.activeScene());
  Step(150);
  for (const RagdollBody& body : sandbox.dropped) {
    // Above 0 means the floor held; below 0.5 means the body lies down rather than stands.
    const float y = body.pelvis->transform().position().y;
    EXPECT_GT(y, 0.0f);
    EXPECT_LT(y, 0.5f);
  }
  // A reference, so the later check reads the tip's new position after the target has moved.
  const Transform& tip = sandbox.fighter.tip->transform();
  EXPECT_LT(glm::distance(tip.position(), sandbox.pointerTarget->position()), 0.01f);

  sandbox.pointerTarget->SetPosition({2.4f, 2.2f, -0.4f});
  Step(1);
  EXPECT_LT(glm::distance(tip.position(), sandbox.pointerTarget->position()), 0.01f);
  // The fighter stands: its locked ragdoll does not sag under the arm.
  EXPECT_NEAR(sandbox.fighter.body.pelvis->transform().position().y, 0.95f, 1e-4f);
}

TEST_F(SandboxTest, FreeFighterArmStaysOnTargetWhileTheBodyIsSimulated) {
  Floor();
  GameObject& target = Object("Follower", {0.4f, 1.5f, -0.5f});
  const SwordFighter fighter =
      BuildSwordFighter(engine.activeScene(), {0, 0.95f, 0}, &target.transform(), false);
  fighter.root->GetComponent<Rigidbody>()->SetKinematic(true);  // the root holds the body up
  Step(100);
  EXPECT_LT(glm::distance(fighter.tip->transform().position(), target.transform().position()),
            0.02f);
  fighter.arm->SetEnabled(false);  // disarmed: the arm goes limp
  const float handHeight = fighter.body.rightArm[1]->position().y;
  Step(50);
  EXPECT_LT(fighter.body.rightArm[1]->position().y, handHeight);
}

}  // namespace
}  // namespace engine::test
