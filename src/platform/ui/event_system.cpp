/*
 * Follows one pointer from press through drag to release and calls the matching handlers on
 * controls. A press picks the press and drag handlers once, and later moves and the release go to
 * those two, wherever the pointer is by then. The press and last positions are shared state from
 * which every event is built.
 */
#include "platform/ui/event_system.h"

#include "platform/engine/game_object.h"
#include "platform/ui/ui_tree.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

// The nearest enabled target at or above `object` that `wants`.
template <class Wants>
PointerTarget* FindHandler(GameObject* object, Wants wants) {
  for (Transform* t = object ? &object->transform() : nullptr; t; t = t->parent()) {
    PointerTarget* found = nullptr;
    t->gameObject().ForEachComponent<PointerTarget>([&found, &wants](PointerTarget& target) {
      // ForEachComponent visits every target, so the check on found makes the first match on an
      // object win.
      if (!found && target.enabled() && wants(target)) found = &target;
    });
    if (found) return found;
  }
  return nullptr;
}

GameObject* TopHit(const UiTree& tree, glm::vec2 position) {
  const std::optional<RaycastHit> top = tree.TopHit(position);
  return top ? top->gameObject : nullptr;
}

PointerTarget* PressHandlerAt(const UiTree& tree, glm::vec2 position) {
  return FindHandler(TopHit(tree, position),
                     [](const PointerTarget& target) { return target.HandlesPress(); });
}

}  // namespace

// The delta is measured from lastPosition_, so that field may only be updated after the events of
// a move are sent.
PointerEvent EventSystem::EventAt(glm::vec2 position) const {
  return {position, pressPosition_, position - lastPosition_};
}

void EventSystem::Process(const UiTree& tree, const PointerInput& pointer) {
  // This order lets a press and release within one frame still give a full click, and delivers the
  // last movement before the release.
  if (pointer.pressed) Press(tree, pointer.position);
  if (pointer.held || pointer.released) Move(pointer.position);
  if (pointer.released) Release(tree, pointer.position);
}

void EventSystem::Press(const UiTree& tree, glm::vec2 position) {
  GameObject* hit = TopHit(tree, position);
  // Both searches start from the same hit but may end at different ancestors, such as a button and
  // the list around it.
  press_ = FindHandler(hit, [](const PointerTarget& target) { return target.HandlesPress(); });
  drag_ = FindHandler(hit, [](const PointerTarget& target) { return target.HandlesDrag(); });
  dragging_ = false;
  clickEligible_ = true;
  pressPosition_ = lastPosition_ = position;
  if (PointerTarget* target = press_.get()) target->OnPointerDown(EventAt(position));
}

void EventSystem::Move(glm::vec2 position) {
  PointerTarget* target = drag_.get();
  // From (100, 100) to (106, 108) the distance is exactly 10, which already starts a drag.
  if (target && !dragging_ && glm::distance(position, pressPosition_) >= kDragThreshold) {
    dragging_ = true;
    // A control that handles both press and drag keeps its click.
    if (press_.get() != target) clickEligible_ = false;
    target->OnBeginDrag(EventAt(position));
  }
  if (dragging_ && position != lastPosition_) {
    // Read from the reference again, because OnBeginDrag runs control code that may have changed
    // things.
    if (PointerTarget* dragged = drag_.get()) dragged->OnDrag(EventAt(position));
  }
  lastPosition_ = position;
}

void EventSystem::Release(const UiTree& tree, glm::vec2 position) {
  if (dragging_) {
    if (PointerTarget* dragged = drag_.get()) dragged->OnEndDrag(EventAt(position));
  }
  if (PointerTarget* target = press_.get()) {
    target->OnPointerUp(EventAt(position));
    // The hit test is repeated at the release point, so letting go elsewhere gives OnPointerUp
    // without a click.
    if (clickEligible_ && PressHandlerAt(tree, position) == target) {
      target->OnPointerClick(EventAt(position));
    }
  }
  press_.Reset();
  drag_.Reset();
  dragging_ = false;
}

}  // namespace engine
