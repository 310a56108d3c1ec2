#pragma once

// The interface's per-frame drawing, as plain data. The UI toolkit fills a UiDrawList each frame;
// the renderer draws it over the 3D scene, in list order (later quads on top), with a
// signed-distance rounded-rectangle shader. Nothing here knows about GL.

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

namespace engine {

// A texture the renderer owns, made by Renderer::CreateTexture. 0 means "no texture".
using TextureId = std::uint32_t;
inline constexpr TextureId kNoTexture = 0;

// Window pixels, origin at the bottom-left, y up.
struct UiRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  // A clip rectangle that clips nothing.
  static constexpr UiRect Unbounded() { return {-1e7f, -1e7f, 2e7f, 2e7f}; }
};

// How `fillAmount` hides part of a quad (an image's fill: health bars, progress, timers).
enum class UiFillMethod : std::uint8_t {
  kHorizontal,  // keeps the left fraction
  kVertical,    // keeps the bottom fraction
  kRadial360,   // keeps a clockwise sector starting at 12 o'clock
};

struct UiQuad {
  UiRect rect;                      // before rotation
  glm::vec4 color{1, 1, 1, 1};      // fill; multiplies the texture when there is one
  float cornerRadius = 0;           // pixels; clamped to half the shorter side

  float outlineWidth = 0;           // pixels, drawn inside the rect's edge
  glm::vec4 outlineColor{0, 0, 0, 1};

  glm::vec2 shadowOffset{0, 0};     // pixels; a drop shadow is drawn when shadowColor.a > 0
  glm::vec4 shadowColor{0, 0, 0, 0};
  float shadowSoftness = 0;         // blur radius in pixels

  float rotationDegrees = 0;        // counter-clockwise about rotationPivot
  glm::vec2 rotationPivot{0, 0};    // window pixels

  UiRect clip = UiRect::Unbounded();  // window pixels, axis-aligned, applied after rotation

  TextureId texture = kNoTexture;   // a font atlas (alpha) or an image (rgba)
  // The part of the texture shown, normalised, in the uploaded bitmap's own layout: (0,0) is its
  // first pixel, v grows with the row index. (uv.x, uv.y) lands on the rect's top-left corner.
  UiRect uv{0, 0, 1, 1};

  float fillAmount = 1;             // 0..1
  UiFillMethod fillMethod = UiFillMethod::kHorizontal;
};

struct UiDrawList {
  std::vector<UiQuad> quads;

  void Clear() { quads.clear(); }
  UiQuad& Add(const UiQuad& quad) { return quads.emplace_back(quad); }
};

}  // namespace engine
