#include "platform/anim/ik_solver.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// Shoulder, elbow, hand, tip: 0.3 + 0.3 + 0.6 (the weapon), 1.2 of reach.
std::vector<glm::vec3> Arm() {
  return {{0, 0, 0}, {0, -0.3f, 0}, {0, -0.6f, 0}, {0, -1.2f, 0}};
}

void ExpectLengthsKept(const std::vector<glm::vec3>& before, const std::vector<glm::vec3>& after) {
  for (std::size_t i = 0; i + 1 < before.size(); ++i) {
    EXPECT_NEAR(glm::distance(after[i], after[i + 1]), glm::distance(before[i], before[i + 1]),
                1e-4f);
  }
}

TEST(IKSolverTest, ReachesReachableTargetsWithinOneCentimetre) {
  for (glm::vec3 target : {glm::vec3(0.5f, 0.2f, 0.3f), glm::vec3(-0.9f, -0.4f, 0),
                           glm::vec3(0.1f, 1.0f, 0.1f), glm::vec3(0.3f, -0.2f, 0.2f)}) {
    std::vector<glm::vec3> joints = Arm();
    const float miss = SolveFabrik(joints, target, {});
    EXPECT_LT(miss, 0.01f);
    EXPECT_LT(glm::distance(joints.back(), target), 0.01f);
    EXPECT_EQ(joints.front(), glm::vec3(0));
    ExpectLengthsKept(Arm(), joints);
  }
}

TEST(IKSolverTest, PointsStraightAtAnUnreachableTarget) {
  std::vector<glm::vec3> joints = Arm();
  const glm::vec3 target(3, 4, 0);
  SolveFabrik(joints, target, {});
  const glm::vec3 aim = glm::normalize(target);
  for (std::size_t i = 1; i < joints.size(); ++i) {
    EXPECT_GT(glm::dot(glm::normalize(joints[i]), aim), 0.9999f);
  }
  ExpectLengthsKept(Arm(), joints);
}

TEST(IKSolverTest, RotationBetweenTurnsOneDirectionOntoAnother) {
  const glm::vec3 cases[][2] = {
      {{1, 0, 0}, {0, 2, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 1, 0}, {1, 1, 0}}};
  for (const auto& [from, to] : cases) {
    const glm::vec3 turned = RotationBetween(from, to) * glm::normalize(from);
    EXPECT_LT(glm::distance(turned, glm::normalize(to)), 1e-5f);
  }
  EXPECT_EQ(RotationBetween({0, 0, 0}, {1, 0, 0}), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace engine
