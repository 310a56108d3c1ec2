/*
 * Decides whether a control may be pressed and shows the answer as a tint. ShowState asks
 * IsInteractable first, so the disabled tint wins over the pressed one.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"

namespace engine {

bool Selectable::IsInteractable() const {
  if (!interactable) return false;
  // The walk starts at the control itself, so a group on the same object can also block it.
  for (const Transform* t = &transform(); t; t = t->parent()) {
    for (const CanvasGroup* group : t->gameObject().GetComponents<CanvasGroup>()) {
      if (!group->interactable) return false;
    }
  }
  return true;
}

void Selectable::ShowState(bool pressed) {
  Graphic* graphic = targetGraphic ? targetGraphic.get() : gameObject().GetComponent<Graphic>();
  if (!graphic) return;
  if (!IsInteractable()) {
    graphic->stateTint = disabledTint;
  } else {
    graphic->stateTint = pressed ? pressedTint : colors::kWhite;
  }
}

}  // namespace engine
