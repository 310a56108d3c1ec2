#pragma once

#include <glm/vec2.hpp>

namespace engine {

// An axis-aligned rectangle, y up.
struct Rect {
  glm::vec2 min{0, 0};
  glm::vec2 size{0, 0};

  glm::vec2 max() const { return min + size; }
  glm::vec2 center() const { return min + size * 0.5f; }
  bool Contains(glm::vec2 point) const;
  // Empty (zero size, at the overlap's corner) when they do not overlap.
  Rect Intersect(const Rect& other) const;
};

// How an element hangs in its parent's rectangle. Anchors are fractions of the parent's size;
// equal anchors pin a point and `sizeDelta` is the size, spread anchors stretch and
// `sizeDelta` is what is added to the stretched size. The pivot is the fraction of the
// element's own rectangle that sits at its position.
struct Anchoring {
  glm::vec2 anchorMin{0.5f, 0.5f};
  glm::vec2 anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 sizeDelta{100, 100};
};

glm::vec2 RectSize(const Anchoring& anchoring, glm::vec2 parentSize);

// Where the pivot sits at anchored position zero, in the parent's local space (whose origin
// is the parent's pivot and whose rectangle is `parentRect`).
glm::vec2 AnchorReference(const Anchoring& anchoring, const Rect& parentRect);

// The rectangle of an element of `size` in its own local space: the pivot is the origin.
Rect RectAroundPivot(glm::vec2 size, glm::vec2 pivot);

// The canvas scale that fits a `reference`-sized layout to the screen: width ratio at
// match 0, height ratio at 1, geometric blend between.
float CanvasScaleFactor(glm::vec2 screenSize, glm::vec2 referenceSize, float matchWidthOrHeight);

}  // namespace engine
