/*
 * Applies one colour or keyword change to the material of each renderer in BodyRenderers, so that
 * a body changes look as a whole. Empty references are skipped, and renderers not in that list
 * keep their look.
 */
#include "data/templates/template_components.h"

namespace game {

void SkinData::SetColor(std::string_view property, glm::vec4 color) {
  for (const engine::Ref<engine::MeshRenderer>& part : BodyRenderers) {
    if (part) part->material.SetColor(property, color);
  }
}

void SkinData::EnableKeyword(std::string_view keyword) {
  for (const engine::Ref<engine::MeshRenderer>& part : BodyRenderers) {
    if (part) part->material.EnableKeyword(keyword);
  }
}

void SkinData::DisableKeyword(std::string_view keyword) {
  for (const engine::Ref<engine::MeshRenderer>& part : BodyRenderers) {
    if (part) part->material.DisableKeyword(keyword);
  }
}

}  // namespace game
