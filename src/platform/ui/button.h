#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_action.h"

namespace engine {

// Runs its click handlers when pressed and released over it while interactable, then tells the
// UI system (UiSystem::buttonClicked), where feedback common to every button is given.
class Button : public Selectable {
 public:
  UiAction<> onClick;

  void OnPointerClick(const PointerEvent&) override;
};

}  // namespace engine
