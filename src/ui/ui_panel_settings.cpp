/*
 * Pauses the game behind a panel of switches and saves a changed switch at once. OnOpen stops
 * time, deactivates the menu object and closes the HUD, and OnClose reverses these steps; as the
 * menu is deactivated rather than closed, its routines end and its OnEnable runs on the way back.
 * The sound and vibration toggles change the save data and redraw from it. Taps on the debug
 * button lead through the password field to OpenDebugger.
 */
#include "ui/ui_panel_settings.h"

#include "data/sdk_settings.h"
#include "platform/engine/engine.h"
#include "save/save_mgr.h"
#include "services/current_services.h"
#include "ui/debugger_setup.h"
#include "ui/panel_helpers.h"
#include "ui/social_media_links.h"
#include "ui/ui_panel_debug.h"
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

// The services keep ownership of the result. Null means no services or no advert mediation, and
// callers have to check for it.
engine::AdMediation* Ads() {
  const engine::Services* services = CurrentServices();
  return services ? services->ads.get() : nullptr;
}

// Only once the SDK has started and placed the user in a region whose rules ask for consent.
bool ConsentRequired() {
  const engine::AdMediation* ads = Ads();
  if (!ads) return false;
  const std::optional<engine::AdSdkConfiguration> configuration = ads->configuration();
  return configuration && configuration->consentRegion == engine::ConsentRegion::ConsentRequired;
}

}  // namespace

void UIPanelSettings::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (VibrateButton) VibrateButton->onClick.Add([this] { ToggleVibrate(); });
  if (SoundButton) SoundButton->onClick.Add([this] { ToggleSound(); });
  if (DebugButton) DebugButton->onClick.Add([this] { ShowDebugger(); });
  if (GDPRButton) GDPRButton->onClick.Add([this] { ShowGDPR(); });
  CloseOnClick<UIPanelSettings>(CloseButtons);
  if (SDKSettings::Settings) Password = SDKSettings::Settings->DebugPassword;
  if (PasswordInput) {
    PasswordInput->onValueChanged.Add([this](const std::string& value) { CheckPassword(value); });
    PasswordInput->gameObject().SetActive(false);
  }
  InitFeel();
}

void UIPanelSettings::OnOpen() {
  SetTimeScale(0);
  // Asked at each opening rather than in Init, because the SDK may have started in between.
  if (GDPRButton) GDPRButton->gameObject().SetActive(ConsentRequired());
  SetMenuActive(false);
  UIPanelGame::Close();
  RefreshButton();
  RefreshFeel();
}

// The debug screen sits on the settings and goes with them.
void UIPanelSettings::OnClose() {
  UIPanelDebug::Close();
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

void UIPanelSettings::ShowGDPR() {
  engine::AdMediation* ads = Ads();
  if (!ads) return;
  // The privacy page is the fallback when the form reports an error; without one nothing more
  // happens here.
  ads->ShowConsentFlowForExistingUser([](std::optional<engine::AdError> error) {
    if (error) OpenInBrowser(kPrivacyPolicyUrl);
  });
}

void UIPanelSettings::ShowDebugger() {
  ++TapCount;
  // Taps 1 to 9 stop here and the tenth shows the field. TapCount is not reset, so later taps show
  // it too; once DebugOpen is set, the first tap is enough.
  if ((TapCount < kTapsToReveal && !DebugOpen) || !PasswordInput) return;
  PasswordInput->gameObject().SetActive(true);
  PasswordInput->ActivateInputField();
}

// An empty password (no settings asset) never opens anything.
void UIPanelSettings::CheckPassword(const std::string& value) {
  // This runs on each change of the field, so the last matching character opens the tools with no
  // confirming press.
  if (!Password.empty() && value == Password) OpenDebugger();
}

void UIPanelSettings::OpenDebugger() {
  DebugOpen = true;
  DebuggerSetup::Setup();
  UIPanelDebug::Open();
}

void UIPanelSettings::ShowSwitch(Switch which, bool on) {
  // The enum value is the index into all three arrays, so kSound picks entry 1 of each and the
  // order of the entries must follow the enum.
  if (const engine::Ref<engine::Image>& image = SwitchImages[which]) {
    image->sprite = on ? OnSprites[which] : OffSprites[which];
  }
}

}  // namespace game
