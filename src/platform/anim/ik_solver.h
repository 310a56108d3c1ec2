#pragma once
// FABRIK (forward and backward reaching inverse kinematics) on joint positions, with a limit on
// how far each joint bends. Pure math: the IKChain component reads bone positions, solves, and
// turns bones to match.

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct IKSettings {
  int iterations = 10;
  float tolerance = 0.001f;  // metres from the target at which solving stops
  // The most a joint bends away from straight, in degrees. The joint before the end effector
  // carries it through a rigid offset (a wrist holding a weapon): left free, a long weapon
  // would swing there alone while the arm hangs, so it bends less than the others (an elbow).
  float maxBend = 150.0f;
  float effectorMaxBend = 60.0f;
};

// joints[0] is the chain's root and stays put; joints.back() is the end effector; the joints'
// spacing gives the segment lengths. Places the others so the end effector reaches the target,
// every segment keeps its length and no joint bends past its limit. The pose follows from the
// target alone, not from where the joints were: the chain is laid out towards the target with
// its joints dropping below the line, as elbows hang. A target out of reach gets the chain
// stretched straight towards it; one too close for the limits is reached by bending past them.
// Returns the end effector's remaining distance from the target.
float SolveFabrik(std::span<glm::vec3> joints, glm::vec3 target, const IKSettings& settings);

// The smallest rotation that turns direction `from` onto direction `to` (neither need be unit
// length); identity when either is zero.
[[nodiscard]] glm::quat RotationBetween(glm::vec3 from, glm::vec3 to);

}  // namespace engine
