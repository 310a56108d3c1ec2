#pragma once

#include "platform/ui/selectable.h"
#include "platform/ui/ui_action.h"

namespace engine {

// Runs its click handlers when pressed and released over it while interactable.
class Button : public Selectable {
 public:
  UiAction<> onClick;

  void OnPointerClick(const PointerEvent&) override {
    if (IsInteractable()) onClick.Invoke();
  }
};

}  // namespace engine
