#pragma once

#include <glm/vec3.hpp>

#include "data/templates/stage_bounds.h"

namespace game {

// Where the first stage of a chapter stands; later ones line up to its right.
inline constexpr glm::vec3 kFirstStagePosition{1.47f, 0.9108599f, -0.8799999f};
// Later stages rise into place from this far below, over this long.
inline constexpr float kStageRiseDepth = 20.0f;
inline constexpr float kStageRiseSeconds = 0.5f;

}  // namespace game
