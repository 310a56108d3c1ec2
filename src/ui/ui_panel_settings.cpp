#include "ui/ui_panel_settings.h"

#include "platform/engine/engine.h"
#include "save/save_mgr.h"
#include "ui/panel_helpers.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

void SetTimeScale(float scale) {
  engine::Engine::Current().time().SetTimeScale(scale);
}

void SetMenuActive(bool active) {
  if (UIPanelMenu* menu = UIPanelMenu::Instance()) menu->gameObject().SetActive(active);
}

}  // namespace

void UIPanelSettings::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (VibrateButton) VibrateButton->onClick.Add([this] { ToggleVibrate(); });
  if (SoundButton) SoundButton->onClick.Add([this] { ToggleSound(); });
  CloseOnClick<UIPanelSettings>(CloseButtons);
}

void UIPanelSettings::OnOpen() {
  SetTimeScale(0);
  SetMenuActive(false);
  UIPanelGame::Close();
  RefreshButton();
}

void UIPanelSettings::OnClose() {
  SetTimeScale(1);
  SetMenuActive(true);
  UIPanelGame::Open();
}

// Leaving the scene with the panel open must not leave the game paused.
void UIPanelSettings::OnDisable() {
  SetTimeScale(1);
}

void UIPanelSettings::RefreshButton() {
  if (!SaveMgr::SaveData) return;
  ShowSwitch(kVibrate, SaveMgr::SaveData->Vibrate);
  ShowSwitch(kSound, SaveMgr::SaveData->Sound);
}

void UIPanelSettings::ToggleVibrate() {
  if (!SaveMgr::SaveData) return;
  SaveMgr::SaveData->Vibrate = !SaveMgr::SaveData->Vibrate;
  SaveMgr::Save();
  RefreshButton();
}

void UIPanelSettings::ToggleSound() {
  if (!SaveMgr::SaveData) return;
  SaveMgr::SaveData->Sound = !SaveMgr::SaveData->Sound;
  SaveMgr::Save();
  RefreshButton();
}

void UIPanelSettings::ShowSwitch(Switch which, bool on) {
  if (const engine::Ref<engine::Image>& image = SwitchImages[which]) {
    image->sprite = on ? OnSprites[which] : OffSprites[which];
  }
}

}  // namespace game
