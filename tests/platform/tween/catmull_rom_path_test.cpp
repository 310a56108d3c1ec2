/*
 * Checks a curve that is sampled by fraction of its arc length: PointAt takes 0 to 1, and
 * DistanceToPoint(i) divided by length() is the fraction at which control point i is reached. The
 * tests cover hitting the control points, even speed along the curve, straight input, fractions
 * outside 0 to 1 and a path of one point.
 */
#include "platform/tween/catmull_rom_path.h"

#include <gtest/gtest.h>
#include <glm/geometric.hpp>

namespace engine {
namespace {

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
  EXPECT_LE(glm::distance(actual, expected), tolerance)
      << "(" << actual.x << ", " << actual.y << ", " << actual.z << ")";
}

const std::vector<glm::vec3> kAttack{
    {0, 0, 0}, {0.5f, 1.2f, -0.3f}, {1.4f, 0.8f, 0.2f}, {0.9f, -0.4f, 0.6f}, {-0.2f, 0.1f, 0}};

TEST(CatmullRomPath, PassesThroughEveryPointAtItsDistance) {
  const CatmullRomPath path(kAttack, 5);
  for (int i = 0; i < static_cast<int>(kAttack.size()); ++i) {
    SCOPED_TRACE(i);
    ExpectNear(path.PointAt(path.DistanceToPoint(i) / path.length()), kAttack[i], 1e-4f);
  }
}

TEST(CatmullRomPath, WalksAtConstantSpeed) {
  const CatmullRomPath path(kAttack, 5);
  constexpr int kSteps = 200;
  const float expectedStep = path.length() / kSteps;
  glm::vec3 previous = path.PointAt(0);
  for (int i = 1; i <= kSteps; ++i) {
    const glm::vec3 next = path.PointAt(static_cast<float>(i) / kSteps);
    // Chords of a curve are a hair shorter than its arcs.
    EXPECT_NEAR(glm::distance(previous, next), expectedStep, expectedStep * 0.01f) << i;
    previous = next;
  }
}

TEST(CatmullRomPath, StraightPointsMakeAStraightLine) {
  const CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {3, 0, 0}}, 5);
  EXPECT_NEAR(path.length(), 3.0f, 1e-3f);
  for (const float fraction : {0.1f, 0.5f, 0.9f}) {
    // The points lie 1 and then 2 apart, so the fraction has to follow distance and not segments:
    // 0.5 must give x = 1.5, while half of the two segments would give x = 1.
    ExpectNear(path.PointAt(fraction), {3 * fraction, 0, 0}, 0.05f);
  }
}

TEST(CatmullRomPath, EndsExactlyOnTheLastPoint) {
  const CatmullRomPath path(kAttack, 5);
  EXPECT_EQ(path.PointAt(1.0f), kAttack.back());
  // Fractions beyond either end clamp to that end, and the result must equal the given point
  // without rounding.
  EXPECT_EQ(path.PointAt(2.0f), kAttack.back());
  EXPECT_EQ(path.PointAt(-1.0f), kAttack.front());
}

TEST(CatmullRomPath, SinglePointStaysPut) {
  const CatmullRomPath path({{1, 2, 3}}, 5);
  EXPECT_EQ(path.length(), 0.0f);
  EXPECT_EQ(path.PointAt(0.5f), glm::vec3(1, 2, 3));
}

}  // namespace
}  // namespace engine
