#pragma once

#include "platform/tween/tween_handle.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace engine {

// Tweens of interface elements. Each dies silently when its element is destroyed.

TweenHandle TweenAnchoredY(RectTransform& rect, float y, float duration);
TweenHandle TweenColor(Image& image, Color color, float duration);
TweenHandle TweenFade(CanvasGroup& group, float alpha, float duration);
TweenHandle TweenFade(Text& text, float alpha, float duration);
TweenHandle TweenFill(Image& image, float fillAmount, float duration);
// Through Slider::SetValue, so value-changed handlers hear every step.
TweenHandle TweenValue(Slider& slider, float value, float duration);

}  // namespace engine
