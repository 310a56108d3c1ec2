#pragma once

#include "platform/ui/ui_painter.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class GameObject;
class Graphic;
class Scene;
class ScrollRect;
class Selectable;
class Transform;

// A graphic that is shown this frame, where it lands and how the hierarchy shades it.
struct UiElement {
  Graphic* graphic = nullptr;
  ElementPlacement placement;
  bool blocksRaycasts = true;
};

// The shown elements of one enabled canvas, in drawing order.
struct CanvasLayer {
  Canvas* canvas = nullptr;
  int order = 0;  // hierarchy order among all canvases, breaking sort-order ties
  std::vector<UiElement> elements;
};

// What a gathering is for: painting needs where every element lands; hit tests need only what
// is shown, how masks clip it and what blocks the pointer, and leave the placements unset.
enum class UiGathering : std::uint8_t { kForPainting, kForHitTests };

struct RaycastHit {
  Graphic* graphic;
  GameObject* gameObject;
};

// What the interface shows at one moment: every enabled canvas of the given scenes with its
// shown graphics, and the controls under them. It holds raw pointers: rebuild it before the
// objects it saw are freed.
class UiTree {
 public:
  static UiTree Gather(std::span<Scene* const> scenes,
                       UiGathering purpose = UiGathering::kForPainting);
  // Gathers again in place, keeping the lists' storage.
  void Regather(std::span<Scene* const> scenes, UiGathering purpose = UiGathering::kForPainting);

  // Canvases in drawing order: ascending sort order, then hierarchy order.
  [[nodiscard]] std::span<const CanvasLayer> layers() const {
    return {layers_.data(), layerCount_};
  }
  [[nodiscard]] const std::vector<Selectable*>& selectables() const { return selectables_; }
  [[nodiscard]] const std::vector<ScrollRect*>& scrollRects() const { return scrollRects_; }

  // Every raycast target under `point` (window pixels), nearest first; groups that do not
  // block raycasts and masked-out parts let the pointer through, and so do graphics hidden,
  // closed or destroyed since the gathering.
  [[nodiscard]] std::vector<RaycastHit> Raycast(glm::vec2 point) const;
  // The nearest of them, found without building the list.
  [[nodiscard]] std::optional<RaycastHit> TopHit(glm::vec2 point) const;

 private:
  struct Inherited;
  void Walk(GameObject& object, Inherited inherited);
  static void ApplyGroups(const GameObject& object, Inherited& inherited);
  static void ApplyGroupsAbove(const Transform* ancestor, Inherited& inherited);
  CanvasLayer& AddLayer(Canvas& canvas);
  // Calls `hit` for each target under `point`, nearest first, until it returns false.
  template <class Visitor>
  void VisitHits(glm::vec2 point, Visitor hit) const;

  // The first layerCount_ are this gathering's; the rest keep their element lists' storage
  // for the next, so that a steady interface gathers without allocating.
  std::vector<CanvasLayer> layers_;
  std::size_t layerCount_ = 0;
  UiGathering purpose_ = UiGathering::kForPainting;
  std::vector<Selectable*> selectables_;
  std::vector<ScrollRect*> scrollRects_;
};

}  // namespace engine
