#pragma once

#include <glm/vec3.hpp>

#include "platform/render/bounds.h"

namespace game {

class StageData;

// Where the first stage of a chapter stands; later ones line up to its right.
inline constexpr glm::vec3 kFirstStagePosition{1.47f, 0.9108599f, -0.8799999f};
// Later stages rise into place from this far below, over this long.
inline constexpr float kStageRiseDepth = 20.0f;
inline constexpr float kStageRiseSeconds = 0.5f;

// The world box of the stage's floor mesh, of a placed stage or of a template.
[[nodiscard]] engine::Bounds MeshBounds(const StageData& stage);

}  // namespace game
