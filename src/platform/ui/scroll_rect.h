#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/rect_transform.h"

namespace engine {

// A list larger than its viewport, dragged by the pointer. The content cannot be pulled past
// its edges; let go, it glides on and slows down. Put a RectMask on the viewport to clip it.
// Switching lists is assigning another `content`.
class ScrollRect : public PointerTarget {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // defaults to this element's own rectangle
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // velocity kept after one second

  [[nodiscard]] glm::vec2 velocity() const { return velocity_; }
  void StopMovement() { velocity_ = {0, 0}; }

  [[nodiscard]] bool HandlesDrag() const override { return true; }
  void OnBeginDrag(const PointerEvent&) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent&) override { dragging_ = false; }

  // Glides and keeps the content inside its bounds; real (unscaled) seconds.
  void Step(float seconds);

 private:
  RectTransform* Viewport() const;
  // What the content must move by to stay inside the viewport, in the content's parent units.
  glm::vec2 BoundsCorrection() const;
  void MoveContent(glm::vec2 by);

  glm::vec2 velocity_{0, 0};
  glm::vec2 dragMoved_{0, 0};
  bool dragging_ = false;
};

}  // namespace engine
