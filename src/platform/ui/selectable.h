#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/graphic.h"
#include "platform/ui/pointer_target.h"

namespace engine {

// A control the player can press: buttons, input fields, sliders. It is pressable while its
// own `interactable` flag and every canvas group above it allow; its target graphic shows the
// state as a tint.
class Selectable : public PointerTarget {
 public:
  bool interactable = true;
  Ref<Graphic> targetGraphic;  // defaults to the graphic on the same object

  Color pressedTint{0.78f, 0.78f, 0.78f, 1.0f};
  Color disabledTint{0.78f, 0.78f, 0.78f, 0.5f};

  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool HandlesPress() const override { return true; }

  // Tints the target graphic for this frame's state.
  void ShowState(bool pressed);
};

}  // namespace engine
