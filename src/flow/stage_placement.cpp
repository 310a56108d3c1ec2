#include "flow/stage_placement.h"

#include "data/db_mgr.h"
#include "data/enum_names.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_system.h"

namespace game {

engine::Bounds MeshBounds(const StageData& stage) {
  const engine::GameObject* floor = stage.Mesh.get();
  if (!floor) return {stage.transform().position(), {0, 0, 0}};
  const auto* mesh = floor->GetComponent<engine::MeshRenderer>();
  if (!mesh) return {floor->transform().position(), stage.MeshSize * 0.5f};
  return mesh->bounds();
}

void ApplyChapterSky(std::string_view theme) {
  const auto parsed = ParseEnum<StageTheme>(theme);
  engine::RenderSystem* render = engine::RenderSystem::Find();
  if (!parsed || !render) return;
  const ThemeLook* look = DbMgr::Instance().Content->FindTheme(*parsed);
  if (!look) return;
  render->settings().sky.zenith = glm::vec3(look->SkyTop);
  render->settings().sky.horizon = glm::vec3(look->SkyBottom);
}

}  // namespace game
