#include "platform/anim/ik_solver.h"

#include <gtest/gtest.h>

#include <cmath>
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

float BendDegrees(const std::vector<glm::vec3>& joints, std::size_t joint) {
  const glm::vec3 in = glm::normalize(joints[joint] - joints[joint - 1]);
  const glm::vec3 out = glm::normalize(joints[joint + 1] - joints[joint]);
  return glm::degrees(std::acos(glm::clamp(glm::dot(in, out), -1.0f, 1.0f)));
}

// Comfortably far for the limits, the weapon carries on from the forearm instead of folding back
// at the wrist; the close targets of the test above are still reached, by bending past them.
TEST(IKSolverTest, JointsBendWithinTheirLimitsWhereTheTargetAllows) {
  const IKSettings settings;
  for (glm::vec3 target :
       {glm::vec3(-0.9f, -0.4f, 0), glm::vec3(0.1f, 1.0f, 0.1f), glm::vec3(0.6f, 0.5f, -0.4f)}) {
    std::vector<glm::vec3> joints = Arm();
    EXPECT_LT(SolveFabrik(joints, target, settings), 0.01f);
    EXPECT_LT(BendDegrees(joints, 1), settings.maxBend + 0.5f);
    EXPECT_LT(BendDegrees(joints, 2), settings.effectorMaxBend + 0.5f);
  }
}

// Solving afresh each time: an arm left hanging from the last pose would otherwise stay hanging
// while the long last segment swings up alone.
TEST(IKSolverTest, PoseFollowsFromTheTargetAloneNotFromTheStartingPose) {
  const std::vector<glm::vec3> raised = {
      {0, 0, 0}, {0.3f, 0, 0}, {0.3f, 0.3f, 0}, {0.3f, 0.3f, 0.6f}};
  for (glm::vec3 target : {glm::vec3(0.5f, 0.6f, -0.2f), glm::vec3(-0.6f, 0.3f, 0.4f)}) {
    std::vector<glm::vec3> fromHanging = Arm(), fromRaised = raised;
    SolveFabrik(fromHanging, target, {});
    SolveFabrik(fromRaised, target, {});
    for (std::size_t i = 0; i < fromHanging.size(); ++i) {
      EXPECT_LT(glm::distance(fromHanging[i], fromRaised[i]), 1e-4f) << i;
    }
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
