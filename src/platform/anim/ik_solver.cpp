#include "platform/anim/ik_solver.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kMaxJoints = 16;  // arms have four or five; lengths live on the stack

// Places `moved` on the line from `anchor` through it, `length` away from `anchor`.
glm::vec3 PlaceAlong(glm::vec3 anchor, glm::vec3 moved, float length) {
  const glm::vec3 offset = moved - anchor;
  const float distance = glm::length(offset);
  if (distance < 1e-8f) return anchor + glm::vec3(0, length, 0);
  return anchor + offset * (length / distance);
}

}  // namespace

float SolveFabrik(std::span<glm::vec3> joints, glm::vec3 target, const IKSettings& settings) {
  const std::size_t count = joints.size();
  if (count < 2) return count == 1 ? glm::distance(joints[0], target) : 0.0f;
  if (count > kMaxJoints) return glm::distance(joints.back(), target);

  float lengths[kMaxJoints];
  float reach = 0.0f;
  for (std::size_t i = 0; i + 1 < count; ++i) {
    lengths[i] = glm::distance(joints[i], joints[i + 1]);
    reach += lengths[i];
  }

  const glm::vec3 root = joints[0];
  if (glm::distance(root, target) >= reach) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
      joints[i + 1] = PlaceAlong(joints[i], target, lengths[i]);
    }
    return glm::distance(joints.back(), target);
  }

  for (int iteration = 0; iteration < settings.iterations; ++iteration) {
    if (glm::distance(joints.back(), target) <= settings.tolerance) break;
    joints.back() = target;  // backward: from the end effector to the root
    for (std::size_t i = count - 1; i-- > 0;) {
      joints[i] = PlaceAlong(joints[i + 1], joints[i], lengths[i]);
    }
    joints[0] = root;  // forward: from the root back out
    for (std::size_t i = 0; i + 1 < count; ++i) {
      joints[i + 1] = PlaceAlong(joints[i], joints[i + 1], lengths[i]);
    }
  }
  return glm::distance(joints.back(), target);
}

glm::quat RotationBetween(glm::vec3 from, glm::vec3 to) {
  const float fromLength = glm::length(from), toLength = glm::length(to);
  if (fromLength < 1e-8f || toLength < 1e-8f) return glm::quat(1, 0, 0, 0);
  const glm::vec3 a = from / fromLength, b = to / toLength;
  const float cosine = glm::dot(a, b);
  if (cosine < -0.999999f) {
    // Half a turn about any axis perpendicular to a.
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), a);
    if (glm::length(axis) < 1e-4f) axis = glm::cross(glm::vec3(0, 1, 0), a);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(a, b);
  return glm::normalize(glm::quat(1.0f + cosine, axis.x, axis.y, axis.z));
}

}  // namespace engine
