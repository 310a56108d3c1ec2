/*
 * Moves the weapon hand's target one frame at a time from the pointer's change in direction, as a
 * pure function of its arguments.
 */
#include "combat/hand_steering.h"

#include <algorithm>

#include "combat/unit_vector.h"

namespace game {

HandBox HandBoxFor(int weaponGrowth) {
  // A growth of 5 gives g = 1.5: x from -1.5 to 1.125, y from 0 to 2.25.
  const float g = 1.0f + static_cast<float>(weaponGrowth) / 10.0f;
  return {glm::vec3(-g, 0, 0), glm::vec3(0.75f * g, 1.5f * g, 0)};
}

HandSteering SteerHand(const HandSteering& current, glm::vec3 pointer, bool steering,
                       int weaponGrowth, float deltaTime, float speed) {
  HandSteering next = current;
  if (!steering) {
    next.Dir = glm::vec3(0);
    return next;
  }
  next.Dir = Unit(pointer - current.StartPos);

  const glm::vec3 from = current.FollowerLocal;
  const HandBox box = HandBoxFor(weaponGrowth);
  // Screen x is subtracted: the fighter faces the camera (turned -180 degrees) while fighting.
  const glm::vec3 target(std::clamp(from.x - next.Dir.x, box.min.x, box.max.x),
                         std::clamp(from.y + next.Dir.y, box.min.y, box.max.y), from.z);
  // Capped at 1 so a long frame cannot overshoot the target; 0.02 s at speed 10 covers a fifth of
  // the way.
  const float t = std::clamp(deltaTime * speed, 0.0f, 1.0f);
  next.FollowerLocal = from + (target - from) * t;
  next.StartPos = pointer;
  return next;
}

}  // namespace game
