// The components on the engine: contacts through the hooks, transform and body in step, joints.

#include "platform/physics/physics_system.h"

#include <glm/gtc/epsilon.hpp>

#include "platform/physics/joint.h"
#include "platform/physics/physics_scene_fixture.h"

namespace engine {
namespace {

using test_support::ContactRecorder;
using test_support::PhysicsSceneTest;

using Strings = std::vector<std::string>;

TEST_F(PhysicsSceneTest, CollisionEnterReachesBothSidesOncePerTouch) {
  Record(Floor());
  GameObject& crate = Object("Crate", {0, 1, 0});
  Body(crate, false);
  Shape(crate);
  Record(crate);
  Step(60);
  EXPECT_EQ(Take(), (Strings{"Floor Collision:Crate", "Crate Collision:Floor"}));
}

TEST_F(PhysicsSceneTest, DisabledColliderReportsNothingAndReenablingGivesANewEnter) {
  Record(Floor());
  GameObject& tip = Object("Tip", {0, 0.3f, 0});
  Body(tip, true);
  SphereCollider& sphere = Shape<SphereCollider>(tip);
  Step(3);
  EXPECT_EQ(Take(), Strings{"Floor Collision:Tip"});

  sphere.SetEnabled(false);
  Step(20);
  EXPECT_TRUE(Take().empty());
  sphere.SetEnabled(true);
  Step(3);
  EXPECT_EQ(Take(), Strings{"Floor Collision:Tip"});
}

TEST_F(PhysicsSceneTest, TriggerAndSolidOfOneBodyAreBothReported) {
  // An arrow: a kinematic body with a solid shaft and a larger trigger on a child object.
  GameObject& arrow = Object("Arrow", {-2, 1, 0});
  Body(arrow, true);
  Shape(arrow).size = {0.6f, 0.1f, 0.1f};
  GameObject& hitTrigger = Object("HitTrigger", {-2, 1, 0}, &arrow.transform());
  Shape(hitTrigger, true).size = {0.8f, 0.3f, 0.3f};
  Record(arrow);

  GameObject& fighter = Object("Fighter", {0, 1, 0});
  Body(fighter, true);
  Shape(fighter).size = {0.5f, 2, 0.5f};
  Record(fighter);
  Step(2);
  EXPECT_TRUE(Take().empty());

  arrow.transform().SetPosition({-0.5f, 1, 0});
  Step(2);
  const Strings heard = Take();
  // The trigger reaches the fighter first (it is larger), then the shaft touches too.
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Arrow Trigger:Fighter"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Fighter Trigger:HitTrigger"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Arrow Collision:Fighter"), 1);
  EXPECT_EQ(std::count(heard.begin(), heard.end(), "Fighter Collision:Arrow"), 1);
}

TEST_F(PhysicsSceneTest, WeaponTipIsReportedByItsOwnNameAndTipsParry) {
  // Each weapon hangs off a dynamic arm; its tip is a kinematic body of its own named "Tip".
  const auto weapon = [&](float x) -> GameObject& {
    GameObject& arm = Object("Arm", {x, 1, 0});
    Body(arm, false, false);
    Shape(arm).size = glm::vec3(0.2f);
    GameObject& blade = Object("Blade", {x, 2, 0}, &arm.transform());
    GameObject& tip = Object("Tip", {x, 2.5f, 0}, &blade.transform());
    Body(tip, true);
    Shape<SphereCollider>(tip).radius = 0.3f;
    Record(tip);
    return tip;
  };
  GameObject& playerTip = weapon(-2);
  weapon(2);
  GameObject& enemy = Object("Enemy", {-0.5f, 2.5f, 0});
  Body(enemy, false, false);
  Shape(enemy).size = glm::vec3(0.5f);
  Record(enemy);
  Step(2);
  EXPECT_TRUE(Take().empty());

  playerTip.transform().SetPosition({-0.5f, 2.5f, 0});  // into the enemy body
  Step(1);
  EXPECT_EQ(Take(), (Strings{"Tip Collision:Enemy", "Enemy Collision:Tip"}));

  playerTip.transform().SetPosition({2, 2.6f, 0});  // onto the other tip
  Step(1);
  EXPECT_EQ(Take(), (Strings{"Tip Collision:Tip", "Tip Collision:Tip"}));
}

TEST_F(PhysicsSceneTest, KinematicMotionReachesContactsAsVelocity) {
  GameObject& target = Object("Target", {0, 1, 0});
  Body(target, true);
  Shape(target);
  GameObject& tip = Object("Tip", {-1.2f, 1, 0});
  Body(tip, true).continuous = true;
  Shape<SphereCollider>(tip).radius = 0.3f;
  ContactRecorder& recorder = Record(tip);
  Step(1);
  tip.transform().SetPosition({-0.6f, 1, 0});  // 0.6 in one step of 0.02 s
  Step(1);
  ASSERT_EQ(Take(), (Strings{"Tip Collision:Target"}));
  EXPECT_NEAR(recorder.last.relativeVelocity.x, -30.0f, 0.5f);  // the target, seen from the tip
  EXPECT_NEAR(recorder.last.normal.x, -1.0f, 0.01f);
}

TEST_F(PhysicsSceneTest, DynamicBodiesWriteBackAndFollowTheirParent) {
  GameObject& root = Object("Root", {0, 5, 0});
  Body(root, true);
  GameObject& limb = Object("Limb", {1, 5, 0}, &root.transform());
  Rigidbody& limbBody = Body(limb, false, false);
  Shape(limb);
  limbBody.SetVelocity({0, 0, 1});
  Step(50);
  EXPECT_NEAR(limb.transform().position().z, 1.0f, 1e-3f);

  root.transform().SetPosition({3, 5, 0});  // a parent move drags the child body along
  Step(1);
  EXPECT_NEAR(limb.transform().position().x, 4.0f, 1e-4f);
  EXPECT_NEAR(limb.transform().position().z, 1.02f, 1e-3f);
}

TEST_F(PhysicsSceneTest, ImpulseAndSwitchesWorkThroughTheComponent) {
  GameObject& coin = Object("Coin", {0, 5, 0});
  Rigidbody& body = Body(coin, true);
  body.mass = 2;
  Shape(coin);
  Step(1);
  body.SetKinematic(false);
  body.SetUseGravity(false);
  body.AddForce({0, 0, 5}, ForceMode::Impulse);
  EXPECT_TRUE(glm::all(glm::epsilonEqual(body.velocity(), glm::vec3(0, 0, 2.5f), 1e-5f)));
  Step(1);
  EXPECT_NEAR(coin.transform().position().z, 0.05f, 1e-4f);
  EXPECT_NEAR(coin.transform().position().y, 5.0f, 1e-6f);
}

TEST_F(PhysicsSceneTest, FixedJointConnectedAtRunTimeHoldsThatPose) {
  Floor();
  GameObject& fighter = Object("Fighter", {0, 2, 0});
  Rigidbody& root = Body(fighter, false);
  root.mass = 5;
  Shape(fighter).size = glm::vec3(0.4f);
  FixedJoint& joint = fighter.AddComponent<FixedJoint>();
  GameObject& pelvis = Object("Pelvis", {0.6f, 2.3f, 0});
  Rigidbody& pelvisBody = Body(pelvis, false);
  Shape(pelvis).size = glm::vec3(0.3f);
  Step(5);  // unconnected: both fall freely and keep their offset only by chance
  joint.SetConnectedBody(&pelvisBody);
  const glm::vec3 offset = pelvis.transform().position() - fighter.transform().position();
  pelvisBody.AddForce({0, 0, 4}, ForceMode::Impulse);
  Step(100);
  const glm::vec3 now = glm::inverse(fighter.transform().rotation()) *
                        (pelvis.transform().position() - fighter.transform().position());
  EXPECT_LT(glm::distance(now, offset), 0.02f);
}

// A fighter's root on its locked (kinematic) ragdoll: the pelvis rides under the root, so a
// joint to it must not hand the root back its own last motion.
TEST_F(PhysicsSceneTest, AJointToAKinematicBodyTheRootCarriesHoldsNothingUntilItIsFreed) {
  Floor();
  GameObject& fighter = Object("Fighter", {0, 0.2f, 0});
  Rigidbody& root = Body(fighter, false);
  root.freezeRotation = glm::bvec3(true);
  Shape(fighter).size = glm::vec3(0.4f);
  FixedJoint& joint = fighter.AddComponent<FixedJoint>();
  GameObject& pelvis = Object("Pelvis", {0, 0.8f, 0}, &fighter.transform());
  Rigidbody& pelvisBody = Body(pelvis, true);
  Step(1);
  joint.SetConnectedBody(&pelvisBody);
  // A shove along the floor dies away through friction, and the root stays on the floor.
  root.AddForce({3, 0, 0}, ForceMode::Impulse);
  Step(150);
  EXPECT_LT(glm::length(root.velocity()), 0.01f);
  EXPECT_NEAR(fighter.transform().position().y, 0.2f, 0.02f);
  const float rest = fighter.transform().position().x;
  Step(50);
  EXPECT_NEAR(fighter.transform().position().x, rest, 1e-3f);

  // Freed, the pelvis is held by the joint in the pose it had.
  pelvisBody.SetKinematic(false);
  Step(100);
  const glm::vec3 offset = pelvis.transform().position() - fighter.transform().position();
  EXPECT_LT(glm::distance(offset, glm::vec3(0, 0.6f, 0)), 0.02f);
}

TEST_F(PhysicsSceneTest, ColliderFollowsScaleAndRadiusChanges) {
  Record(Floor());
  GameObject& tip = Object("Tip", {0, 0.8f, 0});
  Body(tip, true);
  SphereCollider& sphere = Shape<SphereCollider>(tip);
  sphere.radius = 0.5f;
  Step(2);
  EXPECT_TRUE(Take().empty());
  tip.transform().SetLocalScale(1.8f);  // radius 0.9 now reaches below the floor's top
  Step(1);
  EXPECT_EQ(Take(), Strings{"Floor Collision:Tip"});
}

TEST_F(PhysicsSceneTest, ColliderBelongsToTheNearestBodyAboveIt) {
  GameObject& bomb = Object("Bomb", {0, 3, 0});
  GameObject& shell = Object("Shell", {0, 3, 0}, &bomb.transform());
  Collider& collider = Shape<SphereCollider>(shell);  // before any body exists
  Step(1);
  EXPECT_EQ(collider.attachedRigidbody(), nullptr);

  Rigidbody& body = Body(bomb, false);  // an ancestor gains a body: the collider joins it
  Step(1);
  EXPECT_EQ(collider.attachedRigidbody(), &body);
  EXPECT_LT(shell.transform().position().y, 3.0f);  // and falls with it

  Rigidbody& own = Body(shell, true);  // a nearer body takes it over
  Step(1);
  EXPECT_EQ(collider.attachedRigidbody(), &own);
  own.SetEnabled(false);
  Step(1);
  EXPECT_EQ(collider.attachedRigidbody(), &body);
}

}  // namespace
}  // namespace engine
