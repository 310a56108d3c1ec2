#include "data/templates/stage_bounds.h"

#include <algorithm>

#include "data/templates/template_components.h"
#include "platform/render/mesh_renderer.h"

namespace game {

engine::Bounds MeshBounds(const StageData& stage) {
  if (const engine::MeshRenderer* floor = stage.Mesh.get()) return floor->bounds();
  return {stage.transform().position(), {0, 0, 0}};
}

Walkway StageWalkway(const StageData& stage, float clearance) {
  const engine::Bounds floor = MeshBounds(stage);
  const float half = std::max(0.0f, floor.extents.x - clearance);
  return {floor.center.x - half, floor.center.x + half};
}

bool FellOutOfPlay(const StageData& stage, glm::vec3 position) {
  return position.y < MeshBounds(stage).min().y - kFallOutDepth;
}

}  // namespace game
