#pragma once

#include "platform/engine/component.h"
#include "platform/ui/color.h"
#include "platform/ui/ui_painter.h"

namespace engine {

class RectTransform;

// Something drawn in an element's rectangle: an image or a text. Drawn only under an enabled
// canvas; hit by the pointer only when it is a raycast target.
class Graphic : public Component {
 public:
  Color color = colors::kWhite;
  bool raycastTarget = true;

  // Set by the control the graphic belongs to (pressed, disabled); multiplies `color`.
  Color stateTint = colors::kWhite;

  [[nodiscard]] RectTransform* rectTransform() const;

  // The colour drawn: own colour, control state and the fading of the groups above.
  [[nodiscard]] Color ShadedColor(const ElementPlacement& placement) const {
    Color shaded = color * stateTint;
    shaded.a *= placement.alpha;
    return shaded;
  }

  virtual void Paint(UiPainter& painter, const ElementPlacement& placement) const = 0;
};

}  // namespace engine
