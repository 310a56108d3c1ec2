#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/sprite.h"

#include <glm/vec2.hpp>

namespace engine {

// A filled rectangle or a sprite. Buttons and cards are rounded rectangles with an outline and
// a drop shadow; lengths are in the element's local units.
class Image : public Graphic {
 public:
  Sprite sprite;
  float fillAmount = 1;  // 0..1 of the image shown, by `fillMethod`
  UiFillMethod fillMethod = UiFillMethod::kHorizontal;

  float cornerRadius = 0;  // plain rectangles only; circles and rounded squares set their own
  float outlineWidth = 0;
  Color outlineColor = colors::kBlack;
  glm::vec2 shadowOffset{0, -8};
  Color shadowColor = colors::kClear;  // no shadow until it is given some opacity
  float shadowSoftness = 6;

  void Paint(UiPainter& painter, const ElementPlacement& placement) const override;
};

}  // namespace engine
