// The screens of the meta-game reached from the menu: how they take the menu's place and how
// they are left.
#include <string>

#include "save/save_mgr.h"
#include "ui/panel_helpers.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_panel_missions.h"
#include "ui/ui_panel_pvp_popup.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {

void UIPanelMissions::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  CloseOnClick<UIPanelMissions>(CloseButtons);
}

void UIPanelMissions::OnOpen() {
  CoverMenu();
}

void UIPanelMissions::OnClose() {
  UncoverMenu();
}

void UIPanelDuels::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  CloseOnClick<UIPanelDuels>(CloseButtons);
}

void UIPanelDuels::OnOpen() {
  UIPanelMenu::Close();
  UIPanelTop::Close();
  if (!SaveMgr::SaveData) return;
  if (PlayerNameInput) PlayerNameInput->SetTextWithoutNotify(SaveMgr::SaveData->Name);
  if (WinsText) WinsText->text = std::to_string(SaveMgr::SaveData->DuelWins) + "\nWINS";
}

void UIPanelDuels::OnClose() {
  UIPanelMenu::Open();
  UIPanelTop::Open();
}

void UIPanelPvPPopup::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (CloseButton) CloseButton->onClick.Add([] { UIPanelPvPPopup::Close(); });
}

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
