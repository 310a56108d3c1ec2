#pragma once

#include "core/ui_panel.h"
#include "platform/ui/button.h"

namespace game {

// Two weapon offers, one common and one rare, once the unlock bar is full.
class UIPanelWeaponUnlock : public UIPanel<UIPanelWeaponUnlock> {
 public:
  engine::Ref<engine::Button> ContinueButton;

  void Init(UIController& uiController) override;
};

}  // namespace game
