/*
 * Keeps a value in its range and mirrors it into the anchors of the fill and the handle. Pointer
 * input goes through SetFromPointer to SetValue, which updates the display before it notifies the
 * handlers.
 */
#include "platform/ui/slider.h"

#include "platform/engine/game_object.h"

#include <algorithm>

namespace engine {

float Slider::Clamped(float value) const {
  // Sorting the ends lets minValue exceed maxValue, since std::clamp needs them in order.
  return std::clamp(value, std::min(minValue, maxValue), std::max(minValue, maxValue));
}

float Slider::normalizedValue() const {
  const float range = maxValue - minValue;
  return range == 0 ? 0.0f : (value_ - minValue) / range;
}

void Slider::SetValueWithoutNotify(float value) {
  value_ = Clamped(value);
  RefreshDisplay();
}

void Slider::SetValue(float value) {
  const float clamped = Clamped(value);
  // Comparing after clamping keeps a drag beyond the end from notifying again.
  if (clamped == value_) return;
  SetValueWithoutNotify(clamped);
  onValueChanged.Invoke(value_);
}

void Slider::RefreshDisplay() const {
  const float fraction = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = fraction;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = fraction;
    handle->anchorMax.x = fraction;
  }
}

void Slider::SetFromPointer(const PointerEvent& event) {
  if (!IsInteractable()) return;
  const auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  const glm::vec3 local = transform().InverseTransformPoint({event.position, 0.0f});
  const Rect bounds = rect->rect();
  if (bounds.size.x <= 0) return;
  const float fraction = std::clamp((local.x - bounds.min.x) / bounds.size.x, 0.0f, 1.0f);
  // With a range of 0 to 10, a press 50 units into a 200 unit width gives 2.5.
  SetValue(minValue + (maxValue - minValue) * fraction);
}

}  // namespace engine
