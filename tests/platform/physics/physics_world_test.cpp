// Bodies: impulses, forces, motion switches, freezes, joints, determinism.

#include "platform/physics/physics_world.h"

#include <glm/gtc/epsilon.hpp>

#include "platform/physics/world_fixture.h"

namespace engine {
namespace {

using test_support::Box;
using test_support::Sphere;
using test_support::WorldFixture;

using BodiesTest = WorldFixture;

struct ImpulseCase {
  float mass;
  glm::vec3 impulse;
};

class ImpulseTest : public WorldFixture, public ::testing::WithParamInterface<ImpulseCase> {};

TEST_P(ImpulseTest, ChangesVelocityByImpulseOverMass) {
  const auto [mass, impulse] = GetParam();
  const Thing thing = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)), false, mass);
  world.SetGravityEnabled(thing.body, false);
  world.SetLinearVelocity(thing.body, {1, 0, 0});
  world.ApplyImpulse(thing.body, impulse);
  const glm::vec3 expected = glm::vec3(1, 0, 0) + impulse / mass;
  EXPECT_TRUE(glm::all(glm::epsilonEqual(world.LinearVelocity(thing.body), expected, 1e-5f)));
}

INSTANTIATE_TEST_SUITE_P(Masses, ImpulseTest,
                         ::testing::Values(ImpulseCase{1, {0, 5, 0}}, ImpulseCase{2.5f, {25, 0, 0}},
                                           ImpulseCase{10, {-150, 0, 75}}));

TEST_F(BodiesTest, KinematicSwitchTakesEffectAtOnce) {
  const Thing thing = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)), true);
  Run(10);
  EXPECT_EQ(world.BodyPose(thing.body).position.y, 5.0f);
  world.ApplyImpulse(thing.body, {0, 100, 0});  // kinematic bodies ignore impulses
  EXPECT_EQ(world.LinearVelocity(thing.body), glm::vec3(0));

  world.SetKinematic(thing.body, false);
  Run(1);
  EXPECT_LT(world.BodyPose(thing.body).position.y, 5.0f);
  EXPECT_LT(world.LinearVelocity(thing.body).y, 0.0f);

  world.SetKinematic(thing.body, true);
  const float heldAt = world.BodyPose(thing.body).position.y;
  Run(10);
  EXPECT_EQ(world.BodyPose(thing.body).position.y, heldAt);
}

TEST_F(BodiesTest, GravitySwitchTakesEffectAtOnce) {
  const Thing thing = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)));
  world.SetGravityEnabled(thing.body, false);
  Run(25);
  EXPECT_EQ(world.BodyPose(thing.body).position.y, 5.0f);
  world.SetGravityEnabled(thing.body, true);
  Run(1);
  EXPECT_NEAR(world.LinearVelocity(thing.body).y, -9.81f * kStep, 1e-4f);
}

TEST_F(BodiesTest, FrozenAxesIgnoreImpulsesUntilFreed) {
  const Thing thing = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)));
  world.SetGravityEnabled(thing.body, false);
  world.SetFreeze(thing.body, {true, false, true}, glm::bvec3(true));
  world.ApplyImpulse(thing.body, {3, 0, 3});
  world.ApplyAngularImpulse(thing.body, {0, 1, 0});
  Run(5);
  EXPECT_EQ(world.BodyPose(thing.body).position, glm::vec3(0, 5, 0));
  EXPECT_EQ(world.AngularVelocity(thing.body), glm::vec3(0));

  world.SetFreeze(thing.body, glm::bvec3(false), glm::bvec3(false));  // "remove every constraint"
  world.ApplyImpulse(thing.body, {3, 0, 0});
  Run(5);
  EXPECT_GT(world.BodyPose(thing.body).position.x, 0.0f);
}

TEST_F(BodiesTest, AngularImpulseIsInWorldSpaceAndSpinIsCapped) {
  const Thing thing = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)));
  world.SetGravityEnabled(thing.body, false);
  world.ApplyAngularImpulse(thing.body, {0, 0.01f, 0});
  const glm::vec3 spin = world.AngularVelocity(thing.body);
  EXPECT_GT(spin.y, 0.0f);
  EXPECT_EQ(spin.x, 0.0f);
  EXPECT_EQ(spin.z, 0.0f);

  world.ApplyAngularImpulse(thing.body, {2500, 0, 0});
  Run(1);
  EXPECT_LE(glm::length(world.AngularVelocity(thing.body)), 7.0f + 1e-3f);
}

TEST_F(BodiesTest, ForceActsOverTheNextStepOnly) {
  const Thing thing = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)), false, 2);
  world.SetGravityEnabled(thing.body, false);
  world.AddForce(thing.body, {10, 0, 0});
  Run(1);
  EXPECT_NEAR(world.LinearVelocity(thing.body).x, 10.0f / 2.0f * kStep, 1e-5f);
  Run(1);
  EXPECT_NEAR(world.LinearVelocity(thing.body).x, 10.0f / 2.0f * kStep, 1e-5f);
}

TEST_F(BodiesTest, MovedKinematicBodyTravelsAndDynamicBodyTeleports) {
  const Thing driven = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)), true);
  const Thing placed = AddBody({5, 5, 0}, Box(glm::vec3(0.5f)));
  world.SetGravityEnabled(placed.body, false);
  Run(1);  // a body's moves are motion once it has stepped
  world.SetLinearVelocity(placed.body, {0, 0, 1});
  world.MoveBody(driven.body, {{1, 5, 0}});
  world.MoveBody(placed.body, {{5, 8, 0}});
  Run(1);
  EXPECT_NEAR(world.LinearVelocity(driven.body).x, 1.0f / kStep, 1e-3f);
  EXPECT_EQ(world.BodyPose(driven.body).position, glm::vec3(1, 5, 0));
  EXPECT_NEAR(world.BodyPose(placed.body).position.y, 8.0f, 1e-6f);
  EXPECT_EQ(world.LinearVelocity(placed.body), glm::vec3(0, 0, 1));
}

TEST_F(BodiesTest, FixedJointHoldsTheRelativePoseAtConnection) {
  AddFloor();
  const Thing root = AddBody({0, 3, 0}, Box(glm::vec3(0.3f)), false, 5);
  const Thing held = AddBody({0.8f, 3.4f, 0}, Box(glm::vec3(0.2f)));
  JointDesc joint;
  joint.bodyA = root.body;
  joint.bodyB = held.body;
  joint.anchor = world.BodyPose(held.body).position;
  (void)world.CreateJoint(joint);
  world.ApplyImpulse(held.body, {0, 0, 3});
  Run(100);
  const Pose a = world.BodyPose(root.body);
  const Pose b = world.BodyPose(held.body);
  const glm::vec3 offset = glm::inverse(a.rotation) * (b.position - a.position);
  EXPECT_NEAR(glm::distance(offset, glm::vec3(0.8f, 0.4f, 0)), 0.0f, 0.02f);
  EXPECT_GT(glm::abs(glm::dot(a.rotation, b.rotation)), 0.999f);
}

TEST_F(BodiesTest, DestroyedHandlesAreStaleAndSlotsAreReused) {
  const Thing first = AddBody({0, 1, 0}, Sphere(0.5f));
  world.DestroyBody(first.body);
  EXPECT_FALSE(world.Exists(first.body));
  EXPECT_FALSE(world.Exists(first.collider));
  const Thing second = AddBody({0, 1, 0}, Sphere(0.5f));
  EXPECT_EQ(second.body.index, first.body.index);
  EXPECT_FALSE(world.Exists(first.body));
  EXPECT_TRUE(world.Exists(second.body));
}

// A spawn placed at its spot moves its locked body a long way in one step. Taken as motion,
// that jump became a velocity of hundreds of units a second handed to the dynamic root jointed
// to it, which flew off the stage.
TEST_F(BodiesTest, AKinematicBodyPlacedFarAwayHandsItsJointNoVelocity) {
  const Thing pelvis = AddBody({0, 1, 0}, Sphere(0.2f), /*kinematic=*/true);
  const Thing root = AddBody({0, 1, 0}, Sphere(0.2f));
  world.SetGravityEnabled(root.body, false);
  JointDesc joint;
  joint.bodyA = root.body;
  joint.bodyB = pelvis.body;
  EXPECT_TRUE(world.Exists(world.CreateJoint(joint)));
  Run(1);

  world.MoveBody(root.body, {{18, 1, 0}});
  world.MoveBody(pelvis.body, {{18, 1, 0}});
  Run(1);
  EXPECT_LT(glm::length(world.LinearVelocity(root.body)), 1.0f);

  // Ordinary motion, a step's worth of walking, still moves the kinematic body as motion.
  world.MoveBody(pelvis.body, {{18.1f, 1, 0}});
  Run(1);
  EXPECT_NEAR(world.BodyPose(pelvis.body).position.x, 18.1f, 1e-4f);
}

// An object is created where its template stands and placed at its spot before it ever steps.
// A swept mover (a weapon tip) took that first move for a swing: it struck what lay along the
// way and kicked what it landed on at hundreds of units a second.
TEST_F(BodiesTest, AMoverPlacedBeforeItsFirstStepHitsNothingOnTheWay) {
  const ColliderId wall = [&] {
    ColliderDesc desc;
    desc.pose.position = {5, 1, 0};
    desc.shape = Box({0.25f, 2, 2});
    return world.CreateCollider(desc);
  }();
  const Thing struck = AddBody({10.8f, 1, 0}, Box(glm::vec3(0.5f)));
  world.SetGravityEnabled(struck.body, false);
  Run(1);

  const Thing tip = AddTip({0, 1, 0}, 0.5f);
  world.MoveBody(tip.body, {{10, 1, 0}});
  const std::vector<ContactEvent> contacts = Run(1);

  EXPECT_EQ(CountPair(contacts, tip.collider, wall), 0);
  EXPECT_LT(glm::length(world.LinearVelocity(struck.body)), 5.0f);

  // Once it has stepped, its moves are swings again, swept for what they pass.
  world.MoveBody(tip.body, {{0, 1, 0}});
  EXPECT_EQ(CountPair(Run(1), tip.collider, wall), 1);
}

}  // namespace
}  // namespace engine
