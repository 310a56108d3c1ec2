// A collider that moves on its body (an arm swinging a blade, a shell leaning) is moved in
// place: stepping such a body builds no new shapes and allocates nothing.
#include <gtest/gtest.h>

#include "allocation/counting_allocator.h"
#include "platform/physics/world_fixture.h"

namespace engine {
namespace {

using test_support::Box;
using test_support::Sphere;

using MovingColliderAllocationsTest = test_support::WorldFixture;

// In the air, alone, so that the colliders moving on the body are all that is measured.
TEST_F(MovingColliderAllocationsTest, SteppingABodyWhoseCollidersMoveAllocatesNothing) {
  BodyDesc desc;
  desc.pose.position = {0, 0.6f, 0};
  desc.useGravity = false;
  const BodyId body = world.CreateBody(desc);
  ColliderDesc torso;
  torso.body = body;
  torso.shape = Box({0.3f, 0.5f, 0.3f});
  const ColliderId torsoId = world.CreateCollider(torso);
  ColliderDesc hand = torso;
  hand.shape = Sphere(0.15f);
  hand.pose.position = {0.5f, 0, 0};
  const ColliderId handId = world.CreateCollider(hand);
  const auto sway = [&](int step) {
    const float phase = static_cast<float>(step % 20) * 0.01f;
    world.SetColliderPose(handId, {{0.5f, phase, 0}});
    world.SetColliderPose(torsoId, {{0, 0, phase}});
    world.Step(kStep);
  };
  for (int step = 0; step < 60; ++step) sway(step);

  test_support::AllocationCount count;
  for (int step = 60; step < 260; ++step) sway(step);
  count.Stop();
  EXPECT_EQ(count.allocations(), 0u) << count.bytes() << " bytes; first ones:\n"
                                     << count.FirstCallStacks();
}

}  // namespace
}  // namespace engine
