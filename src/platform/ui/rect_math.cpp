/*
 * Rectangle, anchor and canvas scale arithmetic on plain values, with no state.
 */
#include "platform/ui/rect_math.h"

#include <glm/common.hpp>
#include <glm/exponential.hpp>

namespace engine {

bool Rect::Contains(glm::vec2 point) const {
  // All four edges count as inside, so a point on a shared edge is in both rectangles.
  const glm::vec2 upper = max();
  return point.x >= min.x && point.y >= min.y && point.x <= upper.x && point.y <= upper.y;
}

Rect Rect::Intersect(const Rect& other) const {
  const glm::vec2 lower = glm::max(min, other.min);
  const glm::vec2 upper = glm::min(max(), other.max());
  return {lower, glm::max(upper - lower, glm::vec2(0.0f))};
}

glm::vec2 RectSize(const Anchoring& anchoring, glm::vec2 parentSize) {
  // Anchors 0 to 1 in a parent 400 wide with a sizeDelta of -20 give 380.
  return parentSize * (anchoring.anchorMax - anchoring.anchorMin) + anchoring.sizeDelta;
}

glm::vec2 AnchorReference(const Anchoring& anchoring, const Rect& parentRect) {
  const glm::vec2 anchorPoint =
      anchoring.anchorMin + (anchoring.anchorMax - anchoring.anchorMin) * anchoring.pivot;
  return parentRect.min + parentRect.size * anchorPoint;
}

Rect RectAroundPivot(glm::vec2 size, glm::vec2 pivot) {
  return {-size * pivot, size};
}

float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 referenceSize, float matchWidthOrHeight) {
  const glm::vec2 ratio = screenSize / referenceSize;
  // The logarithm needs positive ratios; a screen of zero width or height falls back to scale 1.
  if (ratio.x <= 0.0f || ratio.y <= 0.0f) return 1.0f;
  // Blending logarithms makes opposite ratios cancel: 2 and 0.5 at match 0.5 give 1, not 1.25.
  const float logScale = glm::mix(glm::log2(ratio.x), glm::log2(ratio.y), matchWidthOrHeight);
  return glm::exp2(logScale);
}

}  // namespace engine
