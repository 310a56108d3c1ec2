/*
 * Flattens the scenes' object hierarchy into canvas layers and answers which graphics lie under a
 * point. Regather walks down from each outermost canvas, handing alpha, clip and raycast blocking
 * from parent to child, and sorts the layers once all walks are done. Raycast and TopHit share
 * VisitHits, which goes through the layers backwards and checks again what may have changed since
 * the gathering.
 */
#include "platform/ui/ui_tree.h"

#include "platform/engine/scene.h"
#include "platform/engine/small_sort.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/selectable.h"

#include <algorithm>

namespace engine {
namespace {

// The edges count as inside: a rect at x 10 with width 20 holds both x 10 and x 30.
bool Inside(const UiRect& rect, glm::vec2 point) {
  return point.x >= rect.x && point.y >= rect.y && point.x <= rect.x + rect.width &&
         point.y <= rect.y + rect.height;
}

UiRect Intersect(const UiRect& a, const UiRect& b) {
  const Rect overlap =
      Rect{{a.x, a.y}, {a.width, a.height}}.Intersect({{b.x, b.y}, {b.width, b.height}});
  return {overlap.min.x, overlap.min.y, overlap.size.x, overlap.size.y};
}

template <class T>
void AddEnabled(const GameObject& object, std::vector<T*>& into) {
  object.ForEachComponent<T>([&into](T& component) {
    if (component.enabled()) into.push_back(&component);
  });
}

}  // namespace

struct UiTree::Inherited {
  int layer = -1;  // index into layers_, -1 outside any canvas
  float alpha = 1;
  bool blocksRaycasts = true;
  UiRect clip = UiRect::Unbounded();
};

// Alphas multiply, so a group of 0.5 inside another of 0.5 gives 0.25. Blocking can only be
// switched off on the way down: once one group lets raycasts through, no group below it restores
// them.
void UiTree::ApplyGroups(const GameObject& object, Inherited& inherited) {
  object.ForEachComponent<CanvasGroup>([&inherited](const CanvasGroup& group) {
    if (!group.enabled()) return;
    inherited.alpha *= group.alpha;
    inherited.blocksRaycasts = inherited.blocksRaycasts && group.blocksRaycasts;
  });
}

void UiTree::ApplyGroupsAbove(const Transform* ancestor, Inherited& inherited) {
  if (!ancestor) return;
  ApplyGroupsAbove(ancestor->parent(), inherited);  // the outermost group first, as walked
  ApplyGroups(ancestor->gameObject(), inherited);
}

UiTree UiTree::Gather(std::span<Scene* const> scenes, UiGathering purpose) {
  UiTree tree;
  tree.Regather(scenes, purpose);
  return tree;
}

void UiTree::Regather(std::span<Scene* const> scenes, UiGathering purpose) {
  purpose_ = purpose;
  layerCount_ = 0;
  selectables_.clear();
  scrollRects_.clear();
  // Nothing outside a canvas is shown, so the walk starts at the outermost canvases, with what
  // the groups above them hand down.
  for (Scene* scene : scenes) {
    // Only outermost canvases start a walk; nested ones are reached by Walk itself, so none is
    // gathered twice.
    for (GameObject* canvas : scene->OutermostWith<Canvas>()) {
      Inherited inherited;
      ApplyGroupsAbove(canvas->transform().parent(), inherited);
      Walk(*canvas, inherited);
    }
  }
  // Sorting has to wait for all walks, because Walk finds its layer by its index in gathering
  // order. Only the used part is sorted, which keeps leftover layers behind it. Being stable, the
  // sort keeps ties in hierarchy order: sort orders 5, 0, 5 draw as 0, first 5, second 5.
  const auto used = layers_.begin() + static_cast<std::ptrdiff_t>(layerCount_);
  StableSortInPlace(layers_.begin(), used, [](const CanvasLayer& a, const CanvasLayer& b) {
    return a.canvas->sortOrder < b.canvas->sortOrder;
  });
}

CanvasLayer& UiTree::AddLayer(Canvas& canvas) {
  // The vector grows only when every slot is in use. After a gathering of five layers, one of
  // three reuses the first three and leaves two spare. Growing moves the layers, so a returned
  // reference must not be kept past the next call; Walk keeps only the order.
  if (layerCount_ == layers_.size()) layers_.emplace_back();
  CanvasLayer& layer = layers_[layerCount_];
  layer.canvas = &canvas;
  layer.order = static_cast<int>(layerCount_);
  layer.elements.clear();
  ++layerCount_;
  return layer;
}

// `inherited` is taken by value, so what one object adds reaches its descendants but not its
// siblings.
void UiTree::Walk(GameObject& object, Inherited inherited) {
  if (!object.activeInHierarchy() || object.destroyed()) return;
  if (auto* canvas = object.GetComponent<Canvas>()) {
    if (!canvas->enabled()) return;  // a closed panel hides everything under it
    // A nested canvas opens a layer of its own, while alpha, clip and blocking still come from
    // above.
    inherited.layer = AddLayer(*canvas).order;
  }
  ApplyGroups(object, inherited);
  if (inherited.layer >= 0) {
    ElementPlacement placement;
    if (purpose_ == UiGathering::kForPainting) {
      const Transform& transform = object.transform();
      placement.pivot = glm::vec2(transform.position());
      placement.scale = glm::vec2(transform.lossyScale());
      placement.rotationDegrees = ScreenRotationDegrees(transform);
    }
    placement.clip = inherited.clip;
    placement.alpha = inherited.alpha;
    object.ForEachComponent<Graphic>([&](Graphic& graphic) {
      if (!graphic.enabled()) return;
      layers_[inherited.layer].elements.push_back({&graphic, placement, inherited.blocksRaycasts});
    });
    AddEnabled(object, selectables_);
    AddEnabled(object, scrollRects_);
    const auto* mask = object.GetComponent<RectMask>();
    const auto* rect = object.GetComponent<RectTransform>();
    if (mask && mask->enabled() && rect) {
      // Narrowed only after this object's own graphics were recorded with the old clip, so a mask
      // clips its descendants and not itself. Nested masks leave just their common area.
      inherited.clip = Intersect(inherited.clip, rect->ScreenBounds());
    }
  }
  for (Transform* child : object.transform().children()) Walk(child->gameObject(), inherited);
}

// What is drawn last lies on top, so walking layers and elements in reverse gives nearest first.
// Of the placement only the clip is read, which is why a tree gathered for hit tests is enough
// here.
template <class Visitor>
void UiTree::VisitHits(glm::vec2 point, Visitor hit) const {
  const std::span<const CanvasLayer> shown = layers();
  for (auto layer = shown.rbegin(); layer != shown.rend(); ++layer) {
    if (!layer->canvas->isActiveAndEnabled()) continue;  // closed since it was gathered
    for (auto element = layer->elements.rbegin(); element != layer->elements.rend(); ++element) {
      const Graphic& graphic = *element->graphic;
      if (!graphic.raycastTarget || !element->blocksRaycasts) continue;
      if (!graphic.isActiveAndEnabled() || graphic.gameObject().destroyed()) continue;
      if (!Inside(element->placement.clip, point)) continue;
      const RectTransform* rect = graphic.rectTransform();
      if (rect && rect->ContainsScreenPoint(point) &&
          !hit(RaycastHit{element->graphic, &element->graphic->gameObject()})) {
        return;
      }
    }
  }
}

std::vector<RaycastHit> UiTree::Raycast(glm::vec2 point) const {
  std::vector<RaycastHit> hits;
  VisitHits(point, [&hits](const RaycastHit& hit) {
    hits.push_back(hit);
    return true;
  });
  return hits;
}

std::optional<RaycastHit> UiTree::TopHit(glm::vec2 point) const {
  std::optional<RaycastHit> top;
  VisitHits(point, [&top](const RaycastHit& hit) {
    top = hit;
    // Returning false ends the visit at the first, nearest hit.
    return false;
  });
  return top;
}

}  // namespace engine
