/*
 * Starts tweens that move one property of one interface element towards a target value. Each
 * function hands TweenProperty the element, a getter, a setter and the end value, so the
 * differences between them lie in what is read and written. The lambdas hold a raw pointer to the
 * element and so rely on the tween ending with it.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/tween/tween_system.h"

namespace engine {

TweenHandle TweenAnchoredY(RectTransform& rect, float y, float duration) {
  // The lambdas outlive this call, so they copy a pointer to the element.
  RectTransform* r = &rect;
  return TweenProperty<float>(
      &rect, duration, [r] { return r->anchoredPosition().y; },
      [r](const float& value) { r->SetAnchoredY(value); }, y);
}

TweenHandle TweenColor(Image& image, Color color, float duration) {
  Image* i = &image;
  // Writes all four channels, so alpha moves towards color.a as well.
  return TweenProperty<Color>(
      &image, duration, [i] { return i->color; }, [i](const Color& value) { i->color = value; },
      color);
}

TweenHandle TweenFade(CanvasGroup& group, float alpha, float duration) {
  CanvasGroup* g = &group;
  return TweenProperty<float>(
      &group, duration, [g] { return g->alpha; }, [g](const float& value) { g->alpha = value; },
      alpha);
}

TweenHandle TweenFade(Text& text, float alpha, float duration) {
  Text* t = &text;
  // Touches alpha alone; the text keeps whatever red, green and blue it has.
  return TweenProperty<float>(
      &text, duration, [t] { return t->color.a; }, [t](const float& value) { t->color.a = value; },
      alpha);
}

TweenHandle TweenFill(Image& image, float fillAmount, float duration) {
  Image* i = &image;
  return TweenProperty<float>(
      &image, duration, [i] { return i->fillAmount; },
      [i](const float& value) { i->fillAmount = value; }, fillAmount);
}

TweenHandle TweenValue(Slider& slider, float value, float duration) {
  Slider* s = &slider;
  return TweenProperty<float>(
      &slider, duration, [s] { return s->value(); },
      [s](const float& current) { s->SetValue(current); }, value);
}

}  // namespace engine
