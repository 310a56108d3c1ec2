/*
 * Gives a stage's bounds from its floor mesh, or a zero-size box at its position without one.
 */
#include "flow/stage_placement.h"

#include "data/templates/template_components.h"
#include "platform/render/mesh_renderer.h"

namespace game {

engine::Bounds MeshBounds(const StageData& stage) {
  if (const engine::MeshRenderer* floor = stage.Mesh.get()) return floor->bounds();
  return {stage.transform().position(), {0, 0, 0}};
}

}  // namespace game
