/*
 * Checks how a CameraTargetGroup keeps its member list and turns it into one weighted centre.
 * Members are looked up by index, and UpdatePlacement moves the group's own transform to that
 * centre. No test ticks the engine, so every result comes from direct calls.
 */
#include "platform/camera/camera_target_group.h"

#include <gtest/gtest.h>

#include "platform/engine/engine.h"

namespace engine {
namespace {

class CameraTargetGroupTest : public ::testing::Test {
 protected:
  Transform& Target(std::string name, glm::vec3 position) {
    GameObject& object = CreateGameObject(std::move(name));
    object.transform().SetPosition(position);
    return object.transform();
  }

  Engine engine;
  // Its initialiser creates a game object, so it has to stay declared after the engine.
  CameraTargetGroup& group = CreateGameObject("group").AddComponent<CameraTargetGroup>();
};

TEST_F(CameraTargetGroupTest, MembersJoinOnceWithWeightAndRadiusOne) {
  Transform& fighter = Target("fighter", {0, 0, 0});
  Transform& enemy = Target("enemy", {4, 0, 0});
  group.AddMember(fighter);
  group.AddMember(enemy);
  // A second add of the same target is ignored, so the count stays at 2.
  group.AddMember(enemy);
  ASSERT_EQ(group.memberCount(), 2);
  EXPECT_EQ(group.member(1)->target.get(), &enemy);
  EXPECT_FLOAT_EQ(group.member(1)->weight, 1);
  EXPECT_FLOAT_EQ(group.member(1)->radius, 1);
  // An index outside the list on either side gives null rather than failing.
  EXPECT_EQ(group.member(2), nullptr);
  EXPECT_EQ(group.member(-1), nullptr);
}

TEST_F(CameraTargetGroupTest, RemovingShiftsLaterMembersDown) {
  Transform& fighter = Target("fighter", {0, 0, 0});
  Transform& chest = Target("chest", {2, 0, 0});
  Transform& enemy = Target("enemy", {4, 0, 0});
  group.AddMember(fighter);
  group.AddMember(chest);
  group.AddMember(enemy);
  group.RemoveMember(chest);
  group.RemoveMember(chest);  // absent: nothing happens
  ASSERT_EQ(group.memberCount(), 2);
  // The enemy moved from index 2 to 1, so an index kept across a removal may point at another
  // member.
  EXPECT_EQ(group.member(1)->target.get(), &enemy);
  EXPECT_EQ(group.FindMember(chest), -1);
}

TEST_F(CameraTargetGroupTest, CentreIsWeightedAndSkipsDestroyedMembers) {
  Transform& fighter = Target("fighter", {0, 0, 0});
  Transform& enemy = Target("enemy", {6, 3, 0});
  group.AddMember(fighter);
  group.AddMember(enemy, 2);
  // Weights 1 and 2: (1 * (0, 0, 0) + 2 * (6, 3, 0)) / 3 = (4, 2, 0).
  EXPECT_EQ(group.Center(), glm::vec3(4, 2, 0));

  Destroy(enemy.gameObject());
  // The destroyed enemy drops out at once, without a tick, and its weight goes with it.
  EXPECT_EQ(group.Center(), glm::vec3(0, 0, 0));
  group.UpdatePlacement();
  EXPECT_EQ(group.transform().position(), glm::vec3(0, 0, 0));
}

// A body falling out of the world must not drag the camera after it.
TEST_F(CameraTargetGroupTest, AMemberBeyondTheLeashOfTheFirstIsNotFramed) {
  Transform& fighter = Target("fighter", {0, 0, 0});
  Transform& enemy = Target("enemy", {4, 0, 0});
  group.leash = 25;
  group.AddMember(fighter);
  group.AddMember(enemy);
  EXPECT_EQ(group.Center(), glm::vec3(2, 0, 0));
  // About 1000 from the first member against a leash of 25. The enemy stays in the list but no
  // longer counts towards the centre.
  enemy.SetPosition({4, -1000, 0});
  EXPECT_FALSE(group.Framed(*group.member(1)));
  EXPECT_TRUE(group.Framed(*group.member(0)));
  EXPECT_EQ(group.Center(), glm::vec3(0, 0, 0));
}

TEST_F(CameraTargetGroupTest, AnEmptyGroupStaysWhereItIs) {
  // Away from the origin, so that a fall back to a zero centre would be noticed.
  group.transform().SetPosition({1, 2, 3});
  group.UpdatePlacement();
  EXPECT_EQ(group.transform().position(), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine
