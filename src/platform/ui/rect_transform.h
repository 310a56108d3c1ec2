#pragma once

#include "platform/engine/component.h"
#include "platform/render/ui_draw_list.h"
#include "platform/ui/rect_math.h"

#include <optional>
#include <string>

namespace engine {

// The rectangle of an interface element, hung in its parent's rectangle by anchors and a pivot
// (see Anchoring). Units are the canvas's reference units (a 1080x1920 portrait layout); the
// root canvas scales them to the window, so world positions of elements are window pixels.
//
// The object's Transform holds where the pivot is. The anchored position is that place measured
// from the point the anchors give; it is kept when anchors or the parent's size change (the
// layout pass moves the Transform), and moving the Transform directly moves it too.
class RectTransform : public Component, public Anchoring {
 public:
  [[nodiscard]] glm::vec2 anchoredPosition() const;
  void SetAnchoredPosition(glm::vec2 position);
  void SetAnchoredY(float y) { SetAnchoredPosition({anchoredPosition().x, y}); }

  // The lower-left and upper-right corners measured from their anchors.
  [[nodiscard]] glm::vec2 offsetMin() const { return anchoredPosition() - sizeDelta * pivot; }
  [[nodiscard]] glm::vec2 offsetMax() const {
    return anchoredPosition() + sizeDelta * (glm::vec2(1.0f) - pivot);
  }
  void SetOffsetMin(glm::vec2 offset);
  void SetOffsetMax(glm::vec2 offset);
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    anchorMin = min;
    anchorMax = max;
  }
  // Stretches over the whole parent with no margins.
  void Stretch();

  [[nodiscard]] glm::vec2 size() const;
  // Sets sizeDelta so that the size is `size` under the current anchors.
  void SetSize(glm::vec2 size);
  // In local units, the pivot at the origin.
  [[nodiscard]] Rect rect() const { return RectAroundPivot(size(), pivot); }

  // Bounds in window pixels (of the rotated rectangle, if it is turned).
  [[nodiscard]] UiRect ScreenBounds() const;
  [[nodiscard]] bool ContainsScreenPoint(glm::vec2 point) const;

  // Follows a change of anchors or of the parent's size, keeping the anchored position.
  void Place();

 private:
  [[nodiscard]] Rect ParentRect() const;
  [[nodiscard]] glm::vec2 Reference() const { return AnchorReference(*this, ParentRect()); }
  void MoveTo(glm::vec2 local);

  // The reference point the Transform was last placed from; empty until first placed, and
  // until then the Transform's local position counts as the anchored position.
  std::optional<glm::vec2> placedReference_;
};

// A new scene object with a RectTransform under `parent` (a canvas or another element), in the
// current engine's loaded scene.
RectTransform& CreateUiElement(std::string name, Transform* parent);

// Rotation about the screen's axis of a transform's world rotation, degrees counter-clockwise.
float ScreenRotationDegrees(const Transform& transform);

}  // namespace engine
