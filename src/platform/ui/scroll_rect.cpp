/*
 * Scrolls a content rectangle under a viewport in two phases that share velocity_ and dragMoved_.
 * Drag events move the content at once and add up the distance; Step then turns that distance into
 * a velocity. After release, Step glides with that velocity, slows it, and moves the content back
 * to its edges.
 */
#include "platform/ui/scroll_rect.h"

#include "platform/engine/game_object.h"

#include <cmath>

namespace engine {
namespace {

constexpr float kRestingSpeed = 1.0f;  // units per second below which gliding stops

// Moves needed along one axis for [low, high] to cover [viewLow, viewHigh]; a shorter content
// rests against the start (`alignHigh` for lists that start at the top).
float AxisCorrection(float low, float high, float viewLow, float viewHigh, bool alignHigh) {
  // With a view of [0, 100], content at [20, 220] needs -20 and content at [-150, 50] needs +50.
  if (high - low < viewHigh - viewLow) return alignHigh ? viewHigh - high : viewLow - low;
  if (low > viewLow) return viewLow - low;
  if (high < viewHigh) return viewHigh - high;
  return 0.0f;
}

glm::vec2 ParentScale(const RectTransform& rect) {
  const Transform* parent = rect.transform().parent();
  const glm::vec2 scale = parent ? glm::vec2(parent->lossyScale()) : glm::vec2(1.0f);
  // Callers divide pixels by this scale, so a zero axis becomes 1 to keep the result finite. At
  // scale 2, a 10 pixel drag is 5 units.
  return {scale.x != 0 ? scale.x : 1.0f, scale.y != 0 ? scale.y : 1.0f};
}

}  // namespace

RectTransform* ScrollRect::Viewport() const {
  return viewport ? viewport.get() : gameObject().GetComponent<RectTransform>();
}

void ScrollRect::OnBeginDrag(const PointerEvent&) {
  dragging_ = true;
  dragMoved_ = {0, 0};
  velocity_ = {0, 0};
}

void ScrollRect::OnDrag(const PointerEvent& event) {
  RectTransform* list = content.get();
  if (!list) return;
  const glm::vec2 moved = event.delta / ParentScale(*list) *
                          glm::vec2(horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f);
  MoveContent(moved);  // kept inside its bounds by Step, later in the same frame
  dragMoved_ += moved;
}

glm::vec2 ScrollRect::BoundsCorrection() const {
  const RectTransform* list = content.get();
  const RectTransform* view = Viewport();
  if (!list || !view) return {0, 0};
  const UiRect bounds = list->ScreenBounds();
  const UiRect window = view->ScreenBounds();
  glm::vec2 pixels{0, 0};
  if (horizontal) {
    pixels.x =
        AxisCorrection(bounds.x, bounds.x + bounds.width, window.x, window.x + window.width, false);
  }
  if (vertical) {
    pixels.y = AxisCorrection(bounds.y, bounds.y + bounds.height, window.y,
                              window.y + window.height, true);
  }
  return pixels / ParentScale(*list);
}

void ScrollRect::MoveContent(glm::vec2 by) {
  RectTransform* list = content.get();
  if (!list || (by.x == 0 && by.y == 0)) return;
  list->SetAnchoredPosition(list->anchoredPosition() + by);
}

void ScrollRect::Step(float seconds) {
  // Returning on a zero step avoids the division below and keeps dragMoved_ for the next Step.
  if (!content || seconds <= 0) return;
  if (dragging_) {
    velocity_ = dragMoved_ / seconds;
    // A frame without drag events therefore measures zero velocity, so holding still before
    // release leaves no glide.
    dragMoved_ = {0, 0};
    return;
  }
  if (inertia) {
    MoveContent(velocity_ * seconds);
    // The power makes the decay independent of frame rate: at 0.135, 1000 units per second becomes
    // 135 after one second, however it is divided.
    velocity_ *= std::pow(decelerationRate, seconds);
    if (glm::length(velocity_) < kRestingSpeed) velocity_ = {0, 0};
  } else {
    velocity_ = {0, 0};
  }
  const glm::vec2 correction = BoundsCorrection();
  // Only the corrected axis stops; the other keeps gliding.
  if (correction.x != 0) velocity_.x = 0;
  if (correction.y != 0) velocity_.y = 0;
  MoveContent(correction);
}

}  // namespace engine
