// Bodies that touch, and bodies that come and go as pooled things do, cost the heap nothing
// once the world has held as many of them as it will: Bullet's memory is recycled, and so is
// the world's own.
#include <gtest/gtest.h>

#include <array>

#include "allocation/counting_allocator.h"
#include "platform/physics/world_fixture.h"

namespace engine {
namespace {

using test_support::Box;
using test_support::Sphere;

class TouchingPairsAllocationsTest : public test_support::WorldFixture {
 protected:
  static constexpr int kComingAndGoing = 4;

  // A coin's life in the pool: handed out above the floor, dropped, put away a few steps later.
  // Gives the number of pairs that began touching.
  std::size_t Step(int step) {
    Thing& coin = coins[static_cast<std::size_t>(step % kComingAndGoing)];
    if (coin.body) world.DestroyBody(coin.body);
    coin = AddBody({0.3f * static_cast<float>(step % kComingAndGoing), 0.2f, 0}, Sphere(0.1f));
    world.SetLinearVelocity(coin.body, {0, -2, 0});
    world.Step(kStep);
    return world.Contacts().size();
  }

  std::array<Thing, kComingAndGoing> coins{};
};

TEST_F(TouchingPairsAllocationsTest, StepsWithTouchingPairsAndBodiesComingAndGoingAllocateNothing) {
  AddFloor();
  // A box resting on the floor, and one on top of it: pairs on every step.
  AddBody({0, 0.25f, 1}, Box({0.25f, 0.25f, 0.25f}));
  AddBody({0, 0.75f, 1}, Box({0.25f, 0.25f, 0.25f}));
  int step = 0;
  for (; step < 100; ++step) Step(step);

  std::size_t touches = 0;
  test_support::AllocationCount count;
  for (; step < 300; ++step) touches += Step(step);
  count.Stop();
  EXPECT_GT(touches, 0u);
  EXPECT_EQ(count.allocations(), 0u) << count.bytes() << " bytes; first ones:\n"
                                     << count.FirstCallStacks();
}

}  // namespace
}  // namespace engine
