#include "platform/ui/button.h"

#include "platform/ui/ui_system.h"

namespace engine {

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  // Found before the handlers run: a handler may destroy this button.
  UiSystem* system = UiSystem::Current();
  onClick.Invoke();
  if (system) system->buttonClicked.Raise();
}

}  // namespace engine
