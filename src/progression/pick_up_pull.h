#pragma once

#include <algorithm>

#include <glm/common.hpp>
#include <glm/vec3.hpp>

namespace game {

// Coins and hearts fly at the fighter's height tripled, so they end up in its chest rather
// than at its feet.
inline glm::vec3 PickUpAim(glm::vec3 target) {
  return {target.x, 3 * target.y, target.z};
}

// One step of a pick-up's pull: the position eases towards `aim` by dt x speed (at most all the
// way), and the pull grows stronger the longer it lasts.
struct PickUpPull {
  static constexpr float kStartSpeed = 10;
  static constexpr float kSpeedGainPerSecond = 25;

  float Speed = kStartSpeed;

  glm::vec3 Step(glm::vec3 position, glm::vec3 aim, float dt) {
    const float t = std::clamp(dt * Speed, 0.0f, 1.0f);
    Speed += dt * kSpeedGainPerSecond;
    return glm::mix(position, aim, t);
  }
};

}  // namespace game
