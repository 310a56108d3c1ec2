/*
 * Turns anchors, pivot and sizeDelta into a size and a Transform position, and back into screen
 * bounds and hit tests. Sizes are worked out on demand by walking up the parents, while the
 * position lives in the Transform. The remembered reference point links the two: it lets the
 * anchored position be recovered after anchors or the parent have changed, until Place moves the
 * Transform to the new reference.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"

#include <algorithm>
#include <array>

namespace engine {

Rect RectTransform::ParentRect() const {
  const Transform* parent = transform().parent();
  if (!parent) return {};
  const auto* parentRect = parent->gameObject().GetComponent<RectTransform>();
  return parentRect ? parentRect->rect() : Rect{};
}

glm::vec2 RectTransform::size() const {
  const Transform* parent = transform().parent();
  const auto* parentRect = parent ? parent->gameObject().GetComponent<RectTransform>() : nullptr;
  // A parent without a RectTransform counts as zero-sized, so the size is then sizeDelta alone.
  return RectSize(*this, parentRect ? parentRect->size() : glm::vec2(0.0f));
}

glm::vec2 RectTransform::anchoredPosition() const {
  const glm::vec2 local = glm::vec2(transform().localPosition());
  // Measured from the reference last used, not the current one; otherwise a change of anchors
  // would alter the anchored position before Place could preserve it.
  return placedReference_ ? local - *placedReference_ : local;
}

void RectTransform::MoveTo(glm::vec2 local) {
  const glm::vec3 current = transform().localPosition();
  transform().SetLocalPosition({local.x, local.y, current.z});
}

void RectTransform::SetAnchoredPosition(glm::vec2 position) {
  const glm::vec2 reference = Reference();
  placedReference_ = reference;
  MoveTo(reference + position);
}

void RectTransform::Place() {
  // Must be read before placedReference_ is replaced. With the old reference at 100 and the
  // Transform at 130 it is 30, so a new reference of 150 moves the Transform to 180.
  const glm::vec2 anchored = anchoredPosition();
  const glm::vec2 reference = Reference();
  if (placedReference_ == reference) return;
  placedReference_ = reference;
  MoveTo(reference + anchored);
}

void RectTransform::SetOffsetMin(glm::vec2 offset) {
  // The opposite corner is derived from sizeDelta, so it is read before that changes. With corners
  // at 10 and 110 and a centred pivot, an offset of 30 gives size 80 and position 70.
  const glm::vec2 max = offsetMax();
  sizeDelta = max - offset;
  SetAnchoredPosition(offset + sizeDelta * pivot);
}

void RectTransform::SetOffsetMax(glm::vec2 offset) {
  const glm::vec2 min = offsetMin();
  sizeDelta = offset - min;
  SetAnchoredPosition(min + sizeDelta * pivot);
}

void RectTransform::Stretch() {
  SetAnchors({0, 0}, {1, 1});
  sizeDelta = {0, 0};
  SetAnchoredPosition({0, 0});
}

void RectTransform::SetSize(glm::vec2 wanted) {
  // The stretched part of the size does not depend on sizeDelta, so adding the difference is
  // exact: from 380 with a sizeDelta of -20, wanting 300 gives -100.
  sizeDelta += wanted - size();
}

UiRect RectTransform::ScreenBounds() const {
  const Rect local = rect();
  const glm::mat4& toWorld = transform().localToWorld();
  const std::array corners{local.min, glm::vec2(local.max().x, local.min.y), local.max(),
                           glm::vec2(local.min.x, local.max().y)};
  glm::vec2 low{1e30f};
  glm::vec2 high{-1e30f};
  for (const glm::vec2& corner : corners) {
    const glm::vec2 world = glm::vec2(toWorld * glm::vec4(corner, 0.0f, 1.0f));
    low = glm::min(low, world);
    high = glm::max(high, world);
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool RectTransform::ContainsScreenPoint(glm::vec2 point) const {
  // Uses the element's own depth, since the point has only x and y.
  const glm::vec3 local = transform().InverseTransformPoint({point, transform().position().z});
  return rect().Contains(glm::vec2(local));
}

RectTransform& CreateUiElement(std::string name, Transform* parent) {
  return CreateGameObject(std::move(name), parent).AddComponent<RectTransform>();
}

float ScreenRotationDegrees(const Transform& transform) {
  const float degrees = transform.eulerAngles().z;
  // Folds angles above 180 to negative turns: 270 becomes -90.
  return degrees > 180.0f ? degrees - 360.0f : degrees;
}

}  // namespace engine
