// The screens of the meta-game reached from the menu: how they take the menu's place and how
// they are left.
#include <string>

#include "save/save_mgr.h"
#include "ui/panel_helpers.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {

void UIPanelCustomize::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (CloseButton) CloseButton->onClick.Add([] { UIPanelCustomize::Close(); });
}

void UIPanelCustomize::OnOpen() {
  CoverMenu();
  UIPanelGame::Close();
}

void UIPanelCustomize::OnClose() {
  UncoverMenu();
  UIPanelGame::Open();
}

void UIPanelWeaponUnlock::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (ContinueButton) ContinueButton->onClick.Add([] { UIPanelWeaponUnlock::Close(); });
}

}  // namespace game
