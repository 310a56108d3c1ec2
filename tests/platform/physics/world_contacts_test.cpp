// Contacts at the world level: which pairs report, once per touch, in a stable order.

#include <glm/gtc/quaternion.hpp>

#include "platform/physics/world_fixture.h"

namespace engine {
namespace {

using test_support::Box;
using test_support::Sphere;
using test_support::WorldFixture;

using ContactsTest = WorldFixture;

// The box's underside starts 0.5 above the floor. Run gathers the contacts of all 100 steps (2 s),
// so a resting contact reported on each step would push the count past 1.
TEST_F(ContactsTest, FallingBoxEntersTheFloorOncePerTouch) {
  const ColliderId floor = AddFloor();
  const Thing box = AddBody({0, 1, 0}, Box(glm::vec3(0.5f)));
  EXPECT_EQ(CountPair(Run(100), box.collider, floor), 1);  // lands and rests: one enter

  // With a mass of 1, the impulse sends the box up at 8 units per second; 150 steps (3 s) leave
  // time for it to come down again.
  world.ApplyImpulse(box.body, {0, 8, 0});
  EXPECT_EQ(CountPair(Run(150), box.collider, floor), 1);  // leaves and lands again
}

TEST_F(ContactsTest, DisabledColliderReportsNothingAndReenablingGivesNewEnter) {
  const ColliderId floor = AddFloor();
  // Kinematic, so the 0.1 overlap is never pushed out and the only thing that can end or restart
  // the touch is the enabled flag.
  const Thing probe = AddBody({0, 0.4f, 0}, Sphere(0.5f), true);  // overlaps the floor
  EXPECT_EQ(CountPair(Run(1), probe.collider, floor), 1);

  world.SetColliderEnabled(probe.collider, false);
  EXPECT_EQ(CountPair(Run(20), probe.collider, floor), 0);
  world.SetColliderEnabled(probe.collider, true);
  EXPECT_EQ(CountPair(Run(20), probe.collider, floor), 1);

  // Switched off and on again between two steps still counts as a new touch.
  world.SetColliderEnabled(floor, false);
  world.SetColliderEnabled(floor, true);
  EXPECT_EQ(CountPair(Run(1), probe.collider, floor), 1);
}

// The ball starts 0.1 above the floor and covers 0.06 per step, so it touches within the first few
// of the five steps. The floor and the ball are the only colliders, which is why the first event
// can be taken as theirs once the count is checked.
TEST_F(ContactsTest, ContactCarriesPointNormalAndRelativeVelocity) {
  const ColliderId floor = AddFloor();
  const Thing ball = AddBody({0, 0.6f, 0}, Sphere(0.5f));
  world.SetLinearVelocity(ball.body, {0, -3, 0});
  const std::vector<ContactEvent> events = Run(5);
  ASSERT_EQ(CountPair(events, ball.collider, floor), 1);
  const ContactEvent& e = events.front();
  EXPECT_FALSE(e.trigger);
  EXPECT_NEAR(e.point.y, 0.0f, 0.05f);
  // Either collider may come as a, and both the normal and the velocity flip with that order. The
  // velocity is a's relative to b: about -3 if the ball is a, about +3 if the floor is, and the
  // factor turns both into -3.
  const float side = e.a == ball.collider ? 1.0f : -1.0f;  // the normal points towards a
  EXPECT_NEAR(e.normal.y * side, 1.0f, 1e-3f);
  EXPECT_LT(e.relativeVelocity.y * side, -2.0f);
}

// Each pair the game relies on, as (first thing, second thing) and whether it is a trigger.
enum class Kind { Static, StaticTrigger, Dynamic, DynamicTrigger, Kinematic, KinematicTrigger };

// One row of the table below; the name becomes the last part of the test's name, so it must be
// unique and made of letters, digits or underscores.
struct PairCase {
  const char* name;
  Kind first;
  Kind second;
};

// Builds one collider of the asked kind for each side of a pair. The centres are 0.6 apart and the
// radii add up to 1, so the spheres overlap by 0.4 from the first step.
class PairReportTest : public WorldFixture, public ::testing::WithParamInterface<PairCase> {
 protected:
  // Overlapping spheres at x = 0 and x = 0.6.
  ColliderId Make(Kind kind, float x) {
    // Static kinds are colliders without a body, so the collider's own pose places them in the
    // world; for the other kinds the body's pose does.
    if (kind == Kind::Static || kind == Kind::StaticTrigger) {
      ColliderDesc desc;
      desc.pose.position = {x, 5, 0};
      desc.shape = Sphere(0.5f);
      desc.trigger = kind == Kind::StaticTrigger;
      return world.CreateCollider(desc);
    }
    const bool kinematic = kind == Kind::Kinematic || kind == Kind::KinematicTrigger;
    BodyDesc desc;
    desc.pose.position = {x, 5, 0};
    desc.kinematic = kinematic;
    // Without gravity a dynamic sphere stays beside its partner instead of falling away from it.
    desc.useGravity = false;
    const BodyId body = world.CreateBody(desc);
    // A trigger kind gets no solid collider at all, so the trigger alone must produce the event.
    if (kind == Kind::DynamicTrigger || kind == Kind::KinematicTrigger) {
      return AddTrigger(body, Sphere(0.5f));
    }
    ColliderDesc collider;
    collider.body = body;
    collider.shape = Sphere(0.5f);
    return world.CreateCollider(collider);
  }
};

TEST_P(PairReportTest, OverlapIsReportedOnce) {
  const ColliderId first = Make(GetParam().first, 0);
  const ColliderId second = Make(GetParam().second, 0.6f);
  // Ten steps rather than one, so that a pair reported again while it still overlaps would fail
  // the count.
  const std::vector<ContactEvent> events = Run(10);
  ASSERT_EQ(CountPair(events, first, second), 1);
  // One trigger side makes the whole contact a trigger contact. StaticTrigger is looked for only
  // on the first side, which is where the table puts it.
  const bool trigger =
      GetParam().first == Kind::StaticTrigger || GetParam().first == Kind::DynamicTrigger ||
      GetParam().first == Kind::KinematicTrigger || GetParam().second == Kind::DynamicTrigger ||
      GetParam().second == Kind::KinematicTrigger;
  EXPECT_EQ(events.front().trigger, trigger);
}

// Several pairs have no dynamic side, such as TipOnTip and TipOnFloor; they must report as well,
// though neither collider can be pushed by the other.
INSTANTIATE_TEST_SUITE_P(
    GamePairs, PairReportTest,
    ::testing::Values(PairCase{"TipOnBody", Kind::Kinematic, Kind::Dynamic},
                      PairCase{"TipOnTip", Kind::Kinematic, Kind::Kinematic},
                      PairCase{"TipOnFloor", Kind::Kinematic, Kind::Static},
                      PairCase{"BombTriggerOnFloor", Kind::DynamicTrigger, Kind::Static},
                      PairCase{"ArrowTriggerOnFighter", Kind::KinematicTrigger, Kind::Dynamic},
                      PairCase{"BombTriggerOnTip", Kind::DynamicTrigger, Kind::Kinematic},
                      PairCase{"FlyerTriggerOnArrow", Kind::KinematicTrigger, Kind::Kinematic},
                      PairCase{"StaticTriggerOnBody", Kind::StaticTrigger, Kind::Dynamic}),
    [](const auto& info) { return std::string(info.param.name); });

// Neither collider has a body, so both are static, and making one of them a trigger does not bring
// the pair into the reports.
TEST_F(ContactsTest, StaticGeometryNeverPairsWithItself) {
  const ColliderId floor = AddFloor();
  ColliderDesc zone;
  zone.shape = Sphere(1);
  zone.trigger = true;
  const ColliderId trigger = world.CreateCollider(zone);
  EXPECT_EQ(CountPair(Run(5), floor, trigger), 0);
}

TEST_F(ContactsTest, BodyTriggerIgnoresItsOwnSolid) {
  const Thing arrow = AddBody({0, 5, 0}, Box({0.05f, 0.05f, 0.5f}), true);
  // The trigger encloses the solid on every axis, so the two overlap all the time; sharing one
  // body is what keeps the pair silent.
  const ColliderId hitTrigger = AddTrigger(arrow.body, Box({0.1f, 0.1f, 0.6f}));
  EXPECT_EQ(CountPair(Run(5), arrow.collider, hitTrigger), 0);
}

TEST_F(ContactsTest, GroupsAndMasksFilterPairs) {
  // A fighter's tip and body share group 2, which the tip's mask leaves out.
  const auto make = [&](float x, std::uint32_t group, std::uint32_t mask) {
    ColliderDesc desc;
    desc.body = world.CreateBody({.pose = {{x, 5, 0}}, .kinematic = true});
    desc.shape = Sphere(0.5f);
    desc.group = group;
    desc.mask = mask;
    return world.CreateCollider(desc);
  };
  // The tip's mask clears bit 2: its own body gives 2 & ~2 = 0 and is dropped, the enemy gives 1 &
  // ~2 = 1 and passes. The own body's mask accepts everything, so a refusal by one side is enough
  // to drop the pair.
  const ColliderId tip = make(0, 2, ~2u);
  const ColliderId ownBody = make(0.5f, 2, ~0u);
  const ColliderId enemyBody = make(-0.5f, 1, ~0u);
  const std::vector<ContactEvent> events = Run(5);
  EXPECT_EQ(CountPair(events, tip, ownBody), 0);
  EXPECT_EQ(CountPair(events, tip, enemyBody), 1);
}

TEST_F(ContactsTest, CompoundChildIsNamedInTheContact) {
  AddFloor();
  const auto [body, highChild, lowChild] = AddTwoChildBody();
  // The low child sits at y = 2 - 1 = 1, only 0.1 from the ball's centre, against radii of 0.15 +
  // 0.2. The high child at y = 3 is 2.1 away.
  const Thing ball = AddBody({0, 0.9f, 0}, Sphere(0.15f), true);  // touches only the low child
  const std::vector<ContactEvent> events = Run(2);
  EXPECT_EQ(CountPair(events, ball.collider, lowChild), 1);
  EXPECT_EQ(CountPair(events, ball.collider, highChild), 0);
}

TEST_F(ContactsTest, AMovedCompoundChildTouchesWhereItNowIs) {
  const auto [body, highChild, lowChild] = AddTwoChildBody();
  const Thing ball = AddBody({2, 1, 0}, Sphere(0.15f), true);  // out of both children's reach
  EXPECT_EQ(CountPair(Run(2), ball.collider, lowChild), 0);

  // The body's bounds must grow with the child, or the pair is never even looked at.
  world.SetColliderPose(lowChild, {{2, -1, 0}});
  std::vector<ContactEvent> events = Run(2);
  EXPECT_EQ(CountPair(events, ball.collider, lowChild), 1);
  EXPECT_EQ(CountPair(events, ball.collider, highChild), 0);

  // The children trade roles between two steps: the new touch must name the high child, and the
  // low one must not be reported from where it was.
  world.SetColliderPose(lowChild, {{0, -1, 0}});
  world.SetColliderPose(highChild, {{2, -1, 0}});
  events = Run(2);
  EXPECT_EQ(CountPair(events, ball.collider, highChild), 1);
  EXPECT_EQ(CountPair(events, ball.collider, lowChild), 0);
}

TEST_F(ContactsTest, SimultaneousContactsArriveSortedByColliderPair) {
  const ColliderId floor = AddFloor();
  std::vector<ColliderId> boxes;
  for (int i = 0; i < 6; ++i) {
    // The boxes stand at x = -5, -3, -1, 1, 3 and 5 and are 1 wide, so they touch the floor, which
    // they enter by 0.05, but not each other.
    boxes.push_back(AddBody({i * 2.0f - 5, 0.45f, 0}, Box(glm::vec3(0.5f)), true).collider);
  }
  world.Step(kStep);
  const auto contacts = world.Contacts();
  ASSERT_EQ(contacts.size(), boxes.size());
  for (std::size_t i = 0; i < contacts.size(); ++i) {
    // The floor was created before the boxes, so it comes first in every pair, and the boxes
    // follow in the order they were made.
    EXPECT_EQ(contacts[i].a, floor);
    EXPECT_EQ(contacts[i].b, boxes[i]);
  }
}

TEST_F(ContactsTest, FastKinematicTipDoesNotPassThroughABody) {
  const Thing target = AddBody({0, 5, 0}, Box({0.05f, 1, 1}));
  world.SetGravityEnabled(target.body, false);
  const Thing tip = AddTip({-3, 5, 0}, 0.2f);
  Run(1);
  // Both the start and the end of the move are clear of the box, so only a sweep along the path
  // can find the touch.
  world.MoveBody(tip.body, {{3, 5, 0}});  // 6 units in one step, straight through the thin box
  const std::vector<ContactEvent> events = Run(1);
  ASSERT_EQ(CountPair(events, tip.collider, target.collider), 1);
  // The point must lie at the box, where the touch happened, and not near x = 3, where the tip
  // ends up.
  EXPECT_NEAR(events.front().point.x, 0.0f, 0.3f);
}

// A weapon tip cannot be stopped; pressed into a body it must report the touch and leave the
// shove to the game (a knock-back), or it lifts whatever stands in its way into the air.
TEST_F(ContactsTest, ASweptKinematicTipTouchesABodyWithoutShovingIt) {
  const Thing target = AddBody({0, 5, 0}, Box(glm::vec3(0.5f)), false, 10);
  world.SetGravityEnabled(target.body, false);
  const Thing tip = AddTip({-1.2f, 5, 0}, 0.3f);
  Run(1);
  std::vector<ContactEvent> events;
  // The tip's centre goes from -1.2 to -0.2. With a radius of 0.3 it meets the box face at x =
  // -0.5 when the centre is at -0.8, around the fourth step, and ends 0.6 deep. Events are
  // gathered over all ten steps, so the count also shows that pressing deeper is no new touch.
  for (int step = 1; step <= 10; ++step) {
    world.MoveBody(tip.body, {{-1.2f + 0.1f * static_cast<float>(step), 5, 0}});  // 5 units/s
    const std::vector<ContactEvent> now = Run(1);
    events.insert(events.end(), now.begin(), now.end());
  }
  EXPECT_EQ(CountPair(events, tip.collider, target.collider), 1);
  EXPECT_LT(glm::length(world.LinearVelocity(target.body)), 0.01f);
  EXPECT_NEAR(world.BodyPose(target.body).position.x, 0.0f, 0.01f);
}

TEST_F(ContactsTest, FastDynamicArrowDoesNotPassThroughAWall) {
  ColliderDesc wall;
  wall.pose.position = {0, 5, 0};
  wall.shape = Box({0.05f, 2, 2});
  const ColliderId wallCollider = world.CreateCollider(wall);
  BodyDesc arrowDesc;
  arrowDesc.pose.position = {-2, 5, 0};
  arrowDesc.useGravity = false;
  // Without the sweep, the first step would carry the arrow from x = -2 to x = 1, past a wall only
  // 0.1 thick.
  arrowDesc.continuous = true;
  const BodyId arrow = world.CreateBody(arrowDesc);
  ColliderDesc shaft;
  shaft.body = arrow;
  shaft.shape = Box({0.1f, 0.1f, 0.1f});
  const ColliderId arrowCollider = world.CreateCollider(shaft);
  world.SetLinearVelocity(arrow, {150, 0, 0});  // 3 units per step
  const std::vector<ContactEvent> events = Run(5);
  EXPECT_LT(world.BodyPose(arrow).position.x, 0.0f);
  EXPECT_EQ(CountPair(events, arrowCollider, wallCollider), 1);
}

}  // namespace
}  // namespace engine
