#include "platform/ui/layout_groups.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

std::vector<RectTransform*> LaidOutChildren(const Component& group) {
  std::vector<RectTransform*> children;
  for (const Transform* child : group.transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.destroyed()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) children.push_back(rect);
  }
  return children;
}

std::vector<glm::vec2> SizesOf(const std::vector<RectTransform*>& children) {
  std::vector<glm::vec2> sizes;
  sizes.reserve(children.size());
  for (const RectTransform* child : children) sizes.push_back(child->size());
  return sizes;
}

glm::vec2 OwnSize(const Component& group) {
  const auto* rect = group.gameObject().GetComponent<RectTransform>();
  return rect ? rect->size() : glm::vec2(0.0f);
}

// Pins each child at its cell, measured from the container's lower-left corner.
void Place(const std::vector<RectTransform*>& children, const std::vector<Rect>& cells) {
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    child.SetAnchors({0, 0}, {0, 0});
    child.sizeDelta = cells[i].size;
    child.SetAnchoredPosition(cells[i].min + child.pivot * cells[i].size);
  }
}

}  // namespace

void LinearLayoutGroup::Arrange() const {
  const std::vector<RectTransform*> children = LaidOutChildren(*this);
  Place(children, LayoutLinear(*this, OwnSize(*this), SizesOf(children)));
}

glm::vec2 LinearLayoutGroup::PreferredSize() const {
  return PreferredLinearSize(*this, SizesOf(LaidOutChildren(*this)));
}

void GridLayoutGroup::Arrange() const {
  const std::vector<RectTransform*> children = LaidOutChildren(*this);
  Place(children, LayoutGrid(*this, OwnSize(*this), static_cast<int>(children.size())));
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  return PreferredGridSize(*this, OwnSize(*this), static_cast<int>(LaidOutChildren(*this).size()));
}

void ContentSizeFitter::Fit() const {
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (!rect) return;
  glm::vec2 preferred = rect->size();
  if (const auto* linear = gameObject().GetComponent<LinearLayoutGroup>()) {
    preferred = linear->PreferredSize();
  } else if (const auto* grid = gameObject().GetComponent<GridLayoutGroup>()) {
    preferred = grid->PreferredSize();
  } else {
    return;
  }
  glm::vec2 size = rect->size();
  if (fitWidth) size.x = preferred.x;
  if (fitHeight) size.y = preferred.y;
  rect->SetSize(size);
}

}  // namespace engine
