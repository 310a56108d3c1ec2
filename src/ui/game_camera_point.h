#pragma once

#include <glm/vec3.hpp>

namespace game {

// Where `world` shows on the screen through the game camera, in window pixels with z 0: the
// place interface elements that float over the fighters are put. The origin when the scene has
// no camera rig.
[[nodiscard]] glm::vec3 GameCameraScreenPoint(glm::vec3 world);

}  // namespace game
