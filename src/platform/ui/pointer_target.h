#pragma once

#include "platform/engine/component.h"

#include <glm/vec2.hpp>

namespace engine {

// The primary pointer as an interface control sees it, in window pixels.
struct PointerEvent {
  glm::vec2 position{0, 0};
  glm::vec2 pressPosition{0, 0};
  glm::vec2 delta{0, 0};  // since the previous event of this press
};

// A component that reacts to the pointer. The event system gives a press to the nearest
// target at or above the element hit that handles presses, and a drag to the nearest that
// handles drags (a scroll view behind a button). Hooks run inside the UI system's update.
class PointerTarget : public Component {
 public:
  [[nodiscard]] virtual bool HandlesPress() const { return false; }
  [[nodiscard]] virtual bool HandlesDrag() const { return false; }

  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  // Released over the same target it was pressed on, with no drag in between.
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
};

}  // namespace engine
