#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/pointer_target.h"

namespace engine {

class UiTree;

// The primary pointer during one frame, window pixels with the origin bottom-left.
struct PointerInput {
  glm::vec2 position{0, 0};
  bool pressed = false;   // went down this frame
  bool held = false;      // down (also on the press frame)
  bool released = false;  // went up this frame
};

// Turns the pointer into control events: a press goes to the nearest press handler at or above
// the element hit first, a click needs the release over that same handler, and moving the
// pointer far enough starts a drag of the nearest drag handler (which then takes the click
// away from a button it was pressed over, as dragging a list over its buttons should).
class EventSystem {
 public:
  static constexpr float kDragThreshold = 10;  // window pixels

  void Process(const UiTree& tree, const PointerInput& pointer);

  // The control under a press that is still held; null otherwise.
  [[nodiscard]] PointerTarget* pressed() const { return press_.get(); }

 private:
  void Press(const UiTree& tree, glm::vec2 position);
  void Move(glm::vec2 position);
  void Release(const UiTree& tree, glm::vec2 position);
  PointerEvent EventAt(glm::vec2 position) const;

  Ref<PointerTarget> press_;
  Ref<PointerTarget> drag_;
  bool dragging_ = false;
  bool clickEligible_ = false;
  glm::vec2 pressPosition_{0, 0};
  glm::vec2 lastPosition_{0, 0};
};

}  // namespace engine
