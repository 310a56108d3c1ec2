#include "platform/anim/ik_solver.h"

#include <cmath>

namespace engine {
namespace {

constexpr int kMaxJoints = 16;  // arms have four or five; lengths live on the stack

// A unit direction at right angles to `unit`.
glm::vec3 AnyPerpendicular(glm::vec3 unit) {
  const glm::vec3 axis =
      glm::cross(std::abs(unit.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0), unit);
  return glm::normalize(axis);
}

// `direction` as a unit vector, turned towards `straight` just enough to lie within `maxBend`
// (radians) of it. A zero `straight` sets no limit.
glm::vec3 WithinBend(glm::vec3 direction, glm::vec3 straight, float maxBend) {
  const glm::vec3 unit = glm::normalize(direction);
  const float straightLength = glm::length(straight);
  if (straightLength < 1e-8f) return unit;
  const glm::vec3 axis = straight / straightLength;
  const float cosine = glm::dot(unit, axis);
  if (cosine >= std::cos(maxBend)) return unit;
  glm::vec3 side = unit - cosine * axis;
  side = glm::length(side) < 1e-6f ? AnyPerpendicular(axis) : glm::normalize(side);
  return std::cos(maxBend) * axis + std::sin(maxBend) * side;
}

// Places a joint `length` from its neighbour `anchor`, in the direction of where it was
// (`moved`), bent at most `maxBend` away from `straight`, the direction that would leave the
// anchor's joint unbent.
glm::vec3 PlaceAlong(glm::vec3 anchor, glm::vec3 moved, float length, glm::vec3 straight,
                     float maxBend) {
  glm::vec3 offset = moved - anchor;
  if (glm::length(offset) < 1e-8f) {
    offset = glm::length(straight) > 1e-8f ? straight : glm::vec3(0, 1, 0);
  }
  return anchor + WithinBend(offset, straight, maxBend) * length;
}

// FABRIK passes, each backward from the end effector and then forward from the root, until the
// end effector is within tolerance of the target; joint j bends at most bends[j] radians.
void Reach(std::span<glm::vec3> joints, const float* lengths, const float* bends, glm::vec3 target,
           const IKSettings& settings) {
  const std::size_t count = joints.size();
  const glm::vec3 root = joints[0];
  const glm::vec3 free(0.0f);  // the root's segment and the end effector's placement: no limit
  for (int iteration = 0; iteration < settings.iterations; ++iteration) {
    if (glm::distance(joints.back(), target) <= settings.tolerance) return;
    joints.back() = target;
    for (std::size_t i = count - 1; i-- > 0;) {
      const glm::vec3 straight = i + 2 < count ? joints[i + 1] - joints[i + 2] : free;
      joints[i] = PlaceAlong(joints[i + 1], joints[i], lengths[i], straight, bends[i + 1]);
    }
    joints[0] = root;
    for (std::size_t i = 0; i + 1 < count; ++i) {
      const glm::vec3 straight = i > 0 ? joints[i] - joints[i - 1] : free;
      joints[i + 1] = PlaceAlong(joints[i], joints[i + 1], lengths[i], straight, bends[i]);
    }
  }
}

// Lays the chain out afresh towards the target, curled in one plane so that it hangs below the
// line (elbows drop): the first segment points below it and each next one a little higher. The
// pose then follows from the target alone and the whole chain turns to it; left where it was, a
// long last segment (a weapon) would swing alone while the rest hangs.
void LayTowards(std::span<glm::vec3> joints, const float* lengths, glm::vec3 target) {
  const glm::vec3 root = joints[0];
  glm::vec3 aim = target - root;
  if (glm::length(aim) < 1e-6f) aim = joints.back() - root;
  if (glm::length(aim) < 1e-6f) return;
  aim = glm::normalize(aim);
  const glm::vec3 down(0, -1, 0);
  glm::vec3 drop = down - glm::dot(down, aim) * aim;  // down, square to the aim
  drop = glm::length(drop) < 1e-3f ? AnyPerpendicular(aim) : glm::normalize(drop);
  constexpr float kDrop = glm::radians(25.0f);
  const std::size_t segments = joints.size() - 1;
  for (std::size_t i = 0; i < segments; ++i) {
    const float along =
        segments > 1 ? static_cast<float>(i) / static_cast<float>(segments - 1) : 0.5f;
    const float angle = kDrop * (1.0f - 2.0f * along);
    joints[i + 1] = joints[i] + (std::cos(angle) * aim + std::sin(angle) * drop) * lengths[i];
  }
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
  if (glm::distance(joints[0], target) >= reach) {
    for (std::size_t i = 0; i + 1 < count; ++i) {
      joints[i + 1] = PlaceAlong(joints[i], target, lengths[i], glm::vec3(0.0f), 0.0f);
    }
    return glm::distance(joints.back(), target);
  }

  LayTowards(joints, lengths, target);
  // limits[j] is the limit at joint j, between segments j-1 and j; the root and the end effector
  // join one segment each, so theirs are never read. A target too close for the limits must still
  // be reached (the weapon has to get there), so they are eased towards free in steps, each
  // solve going on from the last: joints bend past them only as far as it takes.
  constexpr int kEasings = 4;
  float limits[kMaxJoints];
  for (int easing = 0; easing <= kEasings; ++easing) {
    const float eased = static_cast<float>(easing) / kEasings;
    for (std::size_t j = 0; j < count; ++j) {
      const float limit = j + 2 == count ? settings.effectorMaxBend : settings.maxBend;
      limits[j] = glm::mix(glm::radians(limit), glm::pi<float>(), eased);
    }
    Reach(joints, lengths, limits, target, settings);
    if (glm::distance(joints.back(), target) <= settings.tolerance) break;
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
