/*
 * Feeds ContactTracker one step at a time and checks which pairs it reports as new. A step is
 * Begin, one Touch per touching pair, then Finish, which calls back for pairs that were not
 * touching in the step before. The tracker remembers pairs between steps, so the order of Step
 * calls within a test matters.
 */
#include "platform/physics/contact_tracker.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Entered {
  ColliderId a, b;
  std::uint32_t detail;
};

class ContactTrackerTest : public ::testing::Test {
 protected:
  std::vector<Entered> Step(const std::vector<std::pair<ColliderId, ColliderId>>& touching) {
    tracker.Begin();
    std::uint32_t detail = 0;
    // Numbers the touches from 0, so a test can tell which Touch a reported pair came from.
    for (auto [a, b] : touching) tracker.Touch(a, b, detail++);
    std::vector<Entered> entered;
    tracker.Finish([&](ColliderId a, ColliderId b, std::uint32_t d) {
      entered.push_back({a, b, d});
    });
    return entered;
  }

  ContactTracker tracker;
  const ColliderId x{1, 1}, y{2, 2}, z{3, 3};
};

TEST_F(ContactTrackerTest, PairEntersOnceWhileItKeepsTouching) {
  EXPECT_EQ(Step({{y, x}}).size(), 1u);
  EXPECT_TRUE(Step({{x, y}}).empty());
  EXPECT_TRUE(Step({{y, x}, {x, y}}).empty());  // duplicates (several manifolds) count once
  EXPECT_TRUE(Step({}).empty());
  EXPECT_EQ(Step({{x, y}}).size(), 1u);  // separated for a step, then touching again
}

TEST_F(ContactTrackerTest, NewPairsComeOutSortedWithTheLowerSlotFirst) {
  const std::vector<Entered> entered = Step({{z, y}, {y, x}, {z, x}});
  ASSERT_EQ(entered.size(), 3u);
  EXPECT_EQ(entered[0].a, x);
  EXPECT_EQ(entered[0].b, y);
  // The pair y, x was the second touch, so it carries detail 1 although it comes out first.
  EXPECT_EQ(entered[0].detail, 1u);
  EXPECT_EQ(entered[1].b, z);
  EXPECT_EQ(entered[1].a, x);
  EXPECT_EQ(entered[2].a, y);
}

TEST_F(ContactTrackerTest, ReusedSlotIsANewCollider) {
  Step({{x, y}});
  // Same slot as y with a different second value; comparing slots alone would take this for the
  // old touch going on.
  const ColliderId reused{y.index, 7};
  EXPECT_EQ(Step({{x, reused}}).size(), 1u);
}

TEST_F(ContactTrackerTest, ForgottenColliderEntersAgainWithoutAGap) {
  Step({{x, y}, {y, z}});
  tracker.Forget(x);
  const std::vector<Entered> entered = Step({{x, y}, {y, z}});
  ASSERT_EQ(entered.size(), 1u);
  EXPECT_EQ(entered[0].a, x);
}

}  // namespace
}  // namespace engine
