#pragma once

#include "core/ui_panel.h"
#include "platform/ui/button.h"

namespace game {

// Weapons and hats: two tabs over one scrolling grid, and the random hat purchase. It takes the
// place of the menu and the HUD while it is open.
class UIPanelCustomize : public UIPanel<UIPanelCustomize> {
 public:
  engine::Ref<engine::Button> WeaponButton;
  engine::Ref<engine::Button> HatButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Button> BuyButton;

  void Init(UIController& uiController) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace game
