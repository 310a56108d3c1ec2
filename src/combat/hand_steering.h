#pragma once

#include <glm/vec3.hpp>

namespace game {

// The finger's control of the weapon hand, one frame at a time. The control is direction-only:
// however far the finger moved, the hand's target moves one unit in the finger's screen
// direction, inside a box of the follower parent's local space that grows with the
// weapon-growth power-up, and the hand eases toward it.
struct HandSteering {
  glm::vec3 Dir{0};            // unit direction of the finger this frame, or zero
  glm::vec3 StartPos{0};       // pointer pixels at the last frame on which the hand moved
  glm::vec3 FollowerLocal{0};  // the hand's target point in its parent's space
};

struct HandBox {
  glm::vec3 min{0};
  glm::vec3 max{0};
};

// x from -g to 0.75 g and y from 0 to 1.5 g, with g = 1 + growth / 10.
HandBox HandBoxFor(int weaponGrowth);

// One frame. `steering` is whether the pointer is held after a press that began in the
// drawing area; without it only Dir changes (to zero). `pointer` is in screen pixels.
HandSteering SteerHand(const HandSteering& current, glm::vec3 pointer, bool steering,
                       int weaponGrowth, float deltaTime, float speed);

}  // namespace game
