#pragma once

#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/ui_action.h"

namespace engine {

// A value between a minimum and a maximum shown left to right: the fill rectangle stretches
// from its parent's left edge to the value and the handle sits at it. Pressing or dragging
// it sets the value while interactable.
class Slider : public Selectable {
 public:
  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  UiAction<float> onValueChanged;

  [[nodiscard]] float value() const { return value_; }
  [[nodiscard]] float normalizedValue() const;
  void SetValue(float value);  // clamped; raises onValueChanged when it changes the value
  void SetValueWithoutNotify(float value);

  // Moves the fill and the handle to the value.
  void RefreshDisplay() const;

  [[nodiscard]] bool HandlesDrag() const override { return IsInteractable(); }
  void OnPointerDown(const PointerEvent& event) override { SetFromPointer(event); }
  void OnDrag(const PointerEvent& event) override { SetFromPointer(event); }

 private:
  float Clamped(float value) const;
  void SetFromPointer(const PointerEvent& event);

  float value_ = 0;
};

}  // namespace engine
