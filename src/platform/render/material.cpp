/*
 * Maps authored property and keyword names onto Material's plain fields by string comparison, so a
 * new colour name needs a branch in both SetColor and GetColor.
 */
#include "platform/render/material.h"

#include <cassert>

namespace engine {
namespace {

constexpr std::string_view kBaseColor = "_BaseColor";
constexpr std::string_view kEmissionColor = "_EmissionColor";
constexpr std::string_view kEmissionKeyword = "_EMISSION";

}  // namespace

void Material::SetColor(std::string_view property, glm::vec4 color) {
  if (property == kBaseColor) {
    baseColor = color;
  } else if (property == kEmissionColor) {
    // Alpha is dropped: a colour set with alpha 0.5 reads back with alpha 1.
    emissionColor = glm::vec3(color);
  } else {
    assert(false && "Material::SetColor: unknown colour property");
  }
}

glm::vec4 Material::GetColor(std::string_view property) const {
  if (property == kBaseColor) return baseColor;
  if (property == kEmissionColor) return glm::vec4(emissionColor, 1);
  assert(false && "Material::GetColor: unknown colour property");
  return glm::vec4(0);
}

void Material::EnableKeyword(std::string_view keyword) {
  assert(keyword == kEmissionKeyword && "Material::EnableKeyword: unknown keyword");
  // Tested again because assert compiles away under NDEBUG. The stored colour is untouched, so
  // switching the keyword off and on restores it.
  if (keyword == kEmissionKeyword) emissionEnabled = true;
}

void Material::DisableKeyword(std::string_view keyword) {
  assert(keyword == kEmissionKeyword && "Material::DisableKeyword: unknown keyword");
  if (keyword == kEmissionKeyword) emissionEnabled = false;
}

// Unlike its siblings, this answers false for an unknown name without asserting.
bool Material::IsKeywordEnabled(std::string_view keyword) const {
  return keyword == kEmissionKeyword && emissionEnabled;
}

}  // namespace engine
