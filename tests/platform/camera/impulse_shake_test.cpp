/*
 * Exercises the camera shake in three respects: the shape of its envelope, its lifetime and
 * bounds, and the way impulses combine. The envelope is called on its own with an age, a sustain
 * and a decay. The shake object is driven by hand: Shake starts an impulse, Advance moves its age
 * on, and Offset gives the displacement at that age.
 */
#include "platform/camera/impulse_shake.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

TEST(ImpulseShakeTest, EnvelopeHoldsForTheSustainThenEasesToNothing) {
  struct Case {
    float age;
    float expected;
  };
  // Sustain 0.2 s, decay 0.2 s: the fighter's 0.4 s hit.
  const Case cases[] = {{-0.01f, 0}, {0, 1}, {0.1f, 1}, {0.2f, 1}, {0.3f, 0.5f}, {0.4f, 0}, {1, 0}};
  // An age of 0.3 s is halfway through the decay, hence 0.5.
  for (const Case& c : cases) {
    EXPECT_NEAR(ImpulseShake::Envelope(c.age, 0.2f, 0.2f), c.expected, 1e-5) << "age " << c.age;
  }
  float previous = 1;
  for (float age = 0.2f; age <= 0.4f; age += 0.01f) {
    const float value = ImpulseShake::Envelope(age, 0.2f, 0.2f);
    EXPECT_LE(value, previous);
    previous = value;
  }
}

TEST(ImpulseShakeTest, ShakeLastsItsDurationWithinTheVelocitysReach) {
  ImpulseShake shake;
  shake.Shake(0.25f, 1);
  EXPECT_TRUE(shake.active());
  const float reach = ImpulseShake::kSignalAmplitude;
  float total = 0;
  // Fourteen steps reach 0.233 s, just short of 0.25 s. The 0.02 s step after the loop passes the
  // end.
  for (int step = 0; step < 14; ++step) {
    shake.Advance(1.0f / 60);
    const glm::vec3 offset = shake.Offset();
    for (int axis = 0; axis < 3; ++axis) EXPECT_LE(std::abs(offset[axis]), reach + 1e-6f);
    total += glm::length(offset);
  }
  EXPECT_GT(total, 0);
  shake.Advance(0.02f);
  EXPECT_FALSE(shake.active());
  EXPECT_EQ(shake.Offset(), glm::vec3(0));
}

TEST(ImpulseShakeTest, OverlappingImpulsesAddUp) {
  ImpulseShake one;
  ImpulseShake two;
  one.Shake(1, 1);
  two.Shake(1, 1);
  two.Shake(1, 1);
  one.Advance(0.1f);
  two.Advance(0.1f);
  const glm::vec3 single = one.Offset();
  const glm::vec3 doubled = two.Offset();
  for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(doubled[axis], 2 * single[axis], 1e-6f);
}

}  // namespace
}  // namespace engine
