/*
 * Answers questions about a stage's play space from the world bounds of its floor mesh. MeshBounds
 * is the base: StageWalkway narrows it, FreeSpotX searches that stretch, and FellOutOfPlay
 * measures down from it.
 */
#include "data/templates/stage_bounds.h"

#include <algorithm>
#include <cmath>

#include "data/templates/template_components.h"
#include "platform/render/mesh_renderer.h"

namespace game {

engine::Bounds MeshBounds(const StageData& stage) {
  if (const engine::MeshRenderer* floor = stage.Mesh.get()) return floor->bounds();
  // Without a mesh the floor is a point at the stage's position, and the walkway shrinks to that
  // x.
  return {stage.transform().position(), {0, 0, 0}};
}

Walkway StageWalkway(const StageData& stage, float clearance) {
  const engine::Bounds floor = MeshBounds(stage);
  // A floor narrower than twice the clearance gives its midpoint, not a reversed range.
  const float half = std::max(0.0f, floor.extents.x - clearance);
  return {floor.center.x - half, floor.center.x + half};
}

float FreeSpotX(const StageData& stage, float x, std::span<const float> taken, float clearance) {
  const Walkway walkway = StageWalkway(stage, clearance);
  const auto free = [&](float candidate) {
    if (candidate < walkway.minX || candidate > walkway.maxX) return false;
    return std::none_of(taken.begin(), taken.end(),
                        [&](float other) { return std::abs(candidate - other) < clearance; });
  };
  const float inwards = x > (walkway.minX + walkway.maxX) / 2 ? -1.0f : 1.0f;
  const float step = clearance / 4;
  const float width = walkway.maxX - walkway.minX;
  // Tries x, then widening shifts, inward side first. With x = 3 right of the middle and clearance
  // 1: 3, 2.75, 3.25, 2.5. Clearance must be positive for the search to advance.
  for (float shift = 0; shift <= width; shift += step) {
    if (free(x + inwards * shift)) return x + inwards * shift;
    if (free(x - inwards * shift)) return x - inwards * shift;
  }
  return x;  // a stage packed full: the spot as authored
}

bool FellOutOfPlay(const StageData& stage, glm::vec3 position) {
  // Measured from the floor's underside, not its top.
  return position.y < MeshBounds(stage).min().y - kFallOutDepth;
}

}  // namespace game
