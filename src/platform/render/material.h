#pragma once

#include <string_view>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A renderer's own surface settings. Every renderer holds its own copy, so recolouring one enemy
// never recolours its pool mates. The named accessors take the property and keyword names that
// authored content and game code use: "_BaseColor", "_EmissionColor" and the "_EMISSION" keyword.
struct Material {
  glm::vec4 baseColor{1, 1, 1, 1};
  glm::vec3 emissionColor{0, 0, 0};
  bool emissionEnabled = false;
  bool transparent = false;  // blended with baseColor.a, drawn after opaque geometry
  // Above 0, a soft glow of the emission's colour is added around the surface, this many world
  // units across, flickering like a flame (torches, lanterns).
  float haloSize = 0;

  // Unknown names are programmer errors: they assert, and are otherwise ignored.
  void SetColor(std::string_view property, glm::vec4 color);
  glm::vec4 GetColor(std::string_view property) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // The light the surface gives off this frame: black while the emission keyword is off.
  glm::vec3 emission() const { return emissionEnabled ? emissionColor : glm::vec3(0); }
};

}  // namespace engine
