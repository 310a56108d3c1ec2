#pragma once
// FABRIK (forward and backward reaching inverse kinematics) on joint positions. Pure math: the
// IKChain component reads bone positions, solves, and turns bones to match.

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct IKSettings {
  int iterations = 10;
  float tolerance = 0.001f;  // metres from the target at which solving stops
};

// joints[0] is the chain's root and stays put; joints.back() is the end effector. Moves the
// others so the end effector reaches the target while every segment keeps its length; a target
// out of reach gets the chain stretched straight towards it. Returns the end effector's
// remaining distance from the target.
float SolveFabrik(std::span<glm::vec3> joints, glm::vec3 target, const IKSettings& settings);

// The smallest rotation that turns direction `from` onto direction `to` (neither need be unit
// length); identity when either is zero.
[[nodiscard]] glm::quat RotationBetween(glm::vec3 from, glm::vec3 to);

}  // namespace engine
