/*
 * Connects the layout arithmetic to scene objects. A group gathers its active children into its
 * scratch, has their cells computed from its own size, then writes each cell back to the child's
 * rectangle. The fitter goes the other way and sizes the element from what its group prefers.
 */
#include "platform/ui/layout_groups.h"

#include "platform/engine/game_object.h"
#include "platform/ui/rect_transform.h"

namespace engine {
namespace {

// Returns scratch.children itself, so the result changes with the next call on the same scratch.
// Children without a RectTransform are skipped and take no cell.
const std::vector<RectTransform*>& LaidOutChildren(const Component& group, LayoutScratch& scratch) {
  scratch.children.clear();
  for (const Transform* child : group.transform().children()) {
    GameObject& object = child->gameObject();
    if (!object.activeSelf() || object.destroyed()) continue;
    if (auto* rect = object.GetComponent<RectTransform>()) scratch.children.push_back(rect);
  }
  return scratch.children;
}

// The laid-out children's sizes, in scratch.sizes.
std::span<const glm::vec2> MeasureChildren(const Component& group, LayoutScratch& scratch) {
  scratch.sizes.clear();
  for (const RectTransform* child : LaidOutChildren(group, scratch)) {
    scratch.sizes.push_back(child->size());
  }
  return scratch.sizes;
}

glm::vec2 OwnSize(const Component& group) {
  const auto* rect = group.gameObject().GetComponent<RectTransform>();
  return rect ? rect->size() : glm::vec2(0.0f);
}

// Pins each child at its cell, measured from the container's lower-left corner.
void Place(const std::vector<RectTransform*>& children, const std::vector<Rect>& cells) {
  for (size_t i = 0; i < children.size(); ++i) {
    RectTransform& child = *children[i];
    // Both anchors at the parent's lower-left corner make sizeDelta the whole size and the
    // position an offset from that corner. A cell at (10, 20) sized 100 by 50 with a centred pivot
    // gives the position (60, 45).
    child.SetAnchors({0, 0}, {0, 0});
    child.sizeDelta = cells[i].size;
    child.SetAnchoredPosition(cells[i].min + child.pivot * cells[i].size);
  }
}

}  // namespace

void LinearLayoutGroup::Arrange() const {
  // MeasureChildren also fills scratch_.children, in the same order as the sizes, and Place relies
  // on that order to match children to cells.
  LayoutLinear(*this, OwnSize(*this), MeasureChildren(*this, scratch_), scratch_.cells);
  Place(scratch_.children, scratch_.cells);
}

glm::vec2 LinearLayoutGroup::PreferredSize() const {
  return PreferredLinearSize(*this, MeasureChildren(*this, scratch_));
}

void GridLayoutGroup::Arrange() const {
  const int count = static_cast<int>(LaidOutChildren(*this, scratch_).size());
  LayoutGrid(*this, OwnSize(*this), count, scratch_.cells);
  Place(scratch_.children, scratch_.cells);
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
  // The group's own size matters here because a flexible grid derives its column count from the
  // width.
  return PreferredGridSize(*this, OwnSize(*this),
                           static_cast<int>(LaidOutChildren(*this, scratch_).size()));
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
    // With no group there is nothing to measure, so the element keeps its size.
    return;
  }
  glm::vec2 size = rect->size();
  if (fitWidth) size.x = preferred.x;
  if (fitHeight) size.y = preferred.y;
  rect->SetSize(size);
}

}  // namespace engine
