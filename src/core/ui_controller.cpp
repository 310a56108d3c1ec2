/*
 * Gathers the panels beneath the interface root once, in Awake, then closes them as a group and
 * answers whether the pointer is over the interface.
 */
#include "core/ui_controller.h"

#include "platform/ui/ui_system.h"

namespace game {

void UIController::Awake() {
  _UIPanels = gameObject().GetComponentsInChildren<IUIPanel>(true);
  for (IUIPanel* panel : _UIPanels) panel->Init(*this);
}

void UIController::ReturnToGame() {
  // These are plain pointers taken in Awake: the panels must live as long as the list is used, and
  // a panel added later is not in it.
  for (IUIPanel* panel : Instance()._UIPanels) panel->ClosePanel();
}

bool UIController::IsPointerOverUIObject() {
  engine::UiSystem* ui = engine::UiSystem::Current();
  if (!ui) return false;
  return ui->TopHit(engine::Engine::Current().input().pointerPosition()).has_value();
}

}  // namespace game
