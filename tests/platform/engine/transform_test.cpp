/*
 * Checks the rotation helpers on their own, then the transforms that use them in parent-child
 * chains. The conventions are fixed with unit axes: Euler angles are in degrees, +z is forward and
 * +y is up. The later tests read a world value, change something above or on the object and read
 * again, so that a stale stored value would show. The last two free a parent while its child lives
 * on.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/engine.h"

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Angles read back from 0 up to but not including 360: -90 becomes 270, -10 becomes 350, and 360
// must come back near 0.
TEST(TransformMathTest, EulerReadsBackInRangeAndHalfTurnsExactly) {
  struct Case {
    glm::vec3 written;
    glm::vec3 read;
  };
  const Case cases[] = {
      {{0, 180, 0}, {0, 180, 0}},   {{0, -90, 0}, {0, 270, 0}}, {{0, -180, 0}, {0, 180, 0}},
      {{30, 45, 60}, {30, 45, 60}}, {{0, 0, -10}, {0, 0, 350}}, {{0, 360, 0}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    const glm::vec3 read = QuatToEuler(EulerToQuat(c.written));
    ExpectNear(read, c.read);
    if (c.read.y == 180.0f) {
      EXPECT_EQ(read.y, 180.0f);  // exact: the game compares with >=
    }
  }
}

// The last check tells the orders apart: with the yaw first, +x would go to -z, and a roll about z
// would leave it there.
TEST(TransformMathTest, EulerAppliesRollThenPitchThenYaw) {
  // Yaw 90 turns forward (+z) to +x; pitch 90 turns forward down.
  ExpectNear(EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1), {0, -1, 0});
  ExpectNear(EulerToQuat({0, 0, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
  // Roll first: (0, 90, 90) takes +x first up (roll), then the yaw leaves it up.
  ExpectNear(EulerToQuat({0, 90, 90}) * glm::vec3(1, 0, 0), {0, 1, 0});
}

TEST(TransformMathTest, LookRotationFacesTheDirectionAndKeepsUp) {
  const glm::quat look = LookRotation({1, 0, 0}, {0, 1, 0});
  ExpectNear(look * glm::vec3(0, 0, 1), {1, 0, 0});
  ExpectNear(look * glm::vec3(0, 1, 0), {0, 1, 0});
  // A zero direction has nothing to face and gives the identity; glm's constructor takes w first.
  EXPECT_EQ(LookRotation({0, 0, 0}), glm::quat(1, 0, 0, 0));
}

TEST(TransformTest, ParentingKeepsWorldOrLocalPlacement) {
  Engine engine;
  GameObject& parent = CreateGameObject("parent");
  parent.transform().SetPosition({10, 0, 0});
  parent.transform().SetEulerAngles({0, 90, 0});
  GameObject& kept = CreateGameObject("kept");
  kept.transform().SetPosition({10, 0, 5});
  // Keeps the world placement. The child is 5 along world +z from the parent; undoing the parent's
  // yaw of 90 turns +z into -x, hence a local position of (-5, 0, 0).
  kept.transform().SetParent(&parent.transform(), true);
  ExpectNear(kept.transform().position(), {10, 0, 5});
  ExpectNear(kept.transform().localPosition(), {-5, 0, 0});

  GameObject& local = CreateGameObject("local");
  local.transform().SetLocalPosition({0, 0, 1});
  // Keeps the local placement instead: the parent's yaw turns (0, 0, 1) into (1, 0, 0), and adding
  // its position gives x = 11.
  local.transform().SetParent(&parent.transform(), false);
  ExpectNear(local.transform().position(), {11, 0, 0});

  parent.transform().SetPosition({0, 0, 0});  // children follow their parent
  ExpectNear(local.transform().position(), {1, 0, 0});
}

TEST(TransformTest, RotateTurnsInTheOwnFrame) {
  Engine engine;
  GameObject& object = CreateGameObject("object");
  object.transform().SetEulerAngles({0, 180, 0});
  // Both turns are about the same axis, so the angles add up: 180 - 90 = 90.
  object.transform().Rotate({0, -90, 0});
  EXPECT_NEAR(object.transform().eulerAngles().y, 90.0f, 1e-4f);
}

void ExpectSameRotation(glm::quat actual, glm::quat expected) {
  // A quaternion and its negative are the same rotation, so the sign of the dot product is
  // dropped; equal unit quaternions give 1.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1.0f, 1e-5f);
}

// The world rotation is kept between reads; every way its chain can change must reach it.
TEST(TransformTest, WorldRotationFollowsEveryChangeOfItsChain) {
  Engine engine;
  GameObject& grand = CreateGameObject("grand");
  GameObject& parent = CreateGameObject("parent", &grand.transform());
  GameObject& child = CreateGameObject("child", &parent.transform());
  child.transform().SetLocalEulerAngles({0, 0, 30});
  // This read comes first so that there is a stored value for the next change to invalidate.
  ExpectSameRotation(child.transform().rotation(), EulerToQuat({0, 0, 30}));

  grand.transform().SetEulerAngles({0, 90, 0});  // two levels up, after a read
  ExpectSameRotation(child.transform().rotation(),
                     EulerToQuat({0, 90, 0}) * EulerToQuat({0, 0, 30}));
  // Two writes with no read between them: the second must win, and its 15 degrees of roll add to
  // the child's 30 to make 45.
  parent.transform().SetLocalEulerAngles({0, 0, 60});
  parent.transform().SetLocalEulerAngles({0, 0, 15});  // the subtree is dirty already
  ExpectSameRotation(child.transform().rotation(),
                     EulerToQuat({0, 90, 0}) * EulerToQuat({0, 0, 45}));

  GameObject& other = CreateGameObject("other");
  other.transform().SetEulerAngles({90, 0, 0});
  child.transform().SetParent(&other.transform(), false);
  ExpectSameRotation(child.transform().rotation(),
                     EulerToQuat({90, 0, 0}) * EulerToQuat({0, 0, 30}));
}

TEST(TransformTest, AnOrphanReadsItsOwnRotationOnceItsParentIsFreed) {
  Engine engine;
  // Built directly instead of through CreateGameObject, so the test owns the parent and decides
  // when it is freed.
  auto parent = std::make_unique<GameObject>("parent", engine.activeScene());
  GameObject child("child", engine.activeScene());
  child.transform().SetParent(&parent->transform(), false);
  parent->transform().SetEulerAngles({0, 90, 0});
  child.transform().SetLocalEulerAngles({0, 0, 30});
  ExpectSameRotation(child.transform().rotation(),
                     EulerToQuat({0, 90, 0}) * EulerToQuat({0, 0, 30}));
  parent.reset();
  // With the parent gone, its yaw no longer counts and only the child's local roll is left.
  ExpectSameRotation(child.transform().rotation(), EulerToQuat({0, 0, 30}));
}

TEST(TransformTest, AnOrphanSetWhereItAlreadyStandsDropsItsLostParentsPlacement) {
  Engine engine;
  auto parent = std::make_unique<GameObject>("parent", engine.activeScene());
  GameObject child("child", engine.activeScene());
  child.transform().SetParent(&parent->transform(), false);
  parent->transform().SetPosition({10, 0, 0});
  child.transform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(child.transform().position(), glm::vec3(11, 0, 0));
  parent.reset();
  EXPECT_EQ(child.transform().position(), glm::vec3(11, 0, 0));  // kept from the parent
  // Writes the local position the child already has. A setter that returned early on an unchanged
  // value would leave the world position at 11.
  child.transform().SetLocalPosition({1, 0, 0});
  EXPECT_EQ(child.transform().position(), glm::vec3(1, 0, 0));
}

}  // namespace
}  // namespace engine
