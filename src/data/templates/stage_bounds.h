#pragma once
// Where a stage's play space lies in the world: its floor, the stretch between its end walls
// and the depth below which a body has left it.

#include <span>

#include <glm/vec3.hpp>

#include "platform/render/bounds.h"

namespace game {

class StageData;

// The world box of the stage's floor mesh, of a placed stage or of a template.
[[nodiscard]] engine::Bounds MeshBounds(const StageData& stage);

// The stretch of a placed stage's floor, along x, where a body `clearance` wide on each side
// stands clear of the end walls.
struct Walkway {
  float minX = 0;
  float maxX = 0;
};
[[nodiscard]] Walkway StageWalkway(const StageData& stage, float clearance);

// The x nearest to `x` on the stage's walkway (keeping `clearance` from the walls) that lies at
// least `clearance` from every x in `taken`, looking first towards the stage's middle: where a
// body of that half-width can be placed without overlapping the bodies standing there.
[[nodiscard]] float FreeSpotX(const StageData& stage, float x, std::span<const float> taken,
                              float clearance);

// Below this depth under a stage's floor a body has left the play space for good.
inline constexpr float kFallOutDepth = 6.0f;
[[nodiscard]] bool FellOutOfPlay(const StageData& stage, glm::vec3 position);

}  // namespace game
