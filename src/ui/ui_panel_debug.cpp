/*
 * Shows the state of the advert SDK and of the saved record as one block of text, and wires
 * buttons that change that record. Init connects the buttons; the unlock buttons change the record
 * and then call Refresh, which rebuilds the text from scratch. Reset and the chapter buttons close
 * this panel and the settings before they hand over to DebuggerSetup. The text is also rebuilt on
 * opening, but not while the panel merely stays open.
 */
#include "ui/ui_panel_debug.h"

#include <algorithm>

#include "data/db_mgr.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "services/current_services.h"
#include "ui/debug_finger.h"
#include "ui/debugger_setup.h"
#include "ui/panel_helpers.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

// Zero stands for a database that is absent, has no content or lists no levels. SwitchChapterBy
// gives up on zero, because std::clamp needs an upper bound that is not below the lower one, and
// zero chapters would make it -1.
int ChapterCount() {
  if (!DbMgr::Exists() || !DbMgr::Instance().Content) return 0;
  return static_cast<int>(DbMgr::Instance().Tables().LevelDb.Data.size());
}

// The scene is about to be replaced: nothing may stay paused or covered.
void LeaveForReload() {
  UIPanelDebug::Close();
  UIPanelSettings::Close();
}

void ToggleFinger() {
  if (DebugFinger* finger = engine::FindObjectOfType<DebugFinger>()) {
    // The flag is flipped before SetHand is called, so SetHand runs with the new value in place.
    // Without a DebugFinger in the scene the click does nothing.
    finger->EnableFinger = !finger->EnableFinger;
    finger->SetHand();
  }
}

}  // namespace

void UIPanelDebug::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (ResetButton) {
    ResetButton->onClick.Add([] {
      LeaveForReload();
      DebuggerSetup::ResetData();
    });
  }
  if (UnlockWeaponsButton) {
    UnlockWeaponsButton->onClick.Add([this] {
      DebuggerSetup::UnlockWeapons();
      Refresh();
    });
  }
  if (UnlockHatsButton) {
    UnlockHatsButton->onClick.Add([this] {
      DebuggerSetup::UnlockHats();
      Refresh();
    });
  }
  if (PreviousChapterButton) PreviousChapterButton->onClick.Add([this] { SwitchChapterBy(-1); });
  if (NextChapterButton) NextChapterButton->onClick.Add([this] { SwitchChapterBy(1); });
  if (FingerButton) FingerButton->onClick.Add(ToggleFinger);
  CloseOnClick<UIPanelDebug>(CloseButtons);
}

void UIPanelDebug::OnOpen() {
  Refresh();
}

std::string UIPanelDebug::DescribeAdSdk() {
  const engine::Services* services = CurrentServices();
  const engine::AdMediation* ads = services ? services->ads.get() : nullptr;
  if (!ads) return "ADVERT SDK: NONE";
  const std::optional<engine::AdSdkConfiguration> configuration = ads->configuration();
  // A missing configuration is what counts as not started, and the consent line is then left out
  // because the region is read from it.
  std::string text = configuration ? "ADVERT SDK: STARTED" : "ADVERT SDK: NOT STARTED";
  if (configuration) {
    text += configuration->consentRegion == engine::ConsentRegion::ConsentRequired
                ? "\nCONSENT: REQUIRED"
                : "\nCONSENT: NOT REQUIRED";
  }
  if (const AdManager* manager = engine::FindObjectOfType<AdManager>()) {
    text += "\nFAILED LOADS IN A ROW: " + std::to_string(manager->rvRetryAttempt());
    const std::string& placement = manager->rvPlacement();
    text += "\nLAST PLACEMENT: " + (placement.empty() ? std::string("NONE") : placement);
  }
  return text;
}

void UIPanelDebug::SwitchChapterBy(int step) {
  const int chapters = ChapterCount();
  if (!SaveMgr::SaveData || chapters == 0) return;
  // CurrentLevel counts from 0. With 10 chapters, a step of 1 from index 9 is clamped back to 9,
  // so the last chapter is started again; a step of -1 from 0 likewise stays at 0.
  const int chapter = std::clamp(SaveMgr::SaveData->CurrentLevel + step, 0, chapters - 1);
  LeaveForReload();
  DebuggerSetup::SwitchLevel(chapter);
}

void UIPanelDebug::Refresh() {
  if (!StateText) return;
  std::string text = DescribeAdSdk();
  if (SaveMgr::SaveData) {
    const SaveData& saved = *SaveMgr::SaveData;
    // The stored index starts at 0, so index 4 is shown as chapter 5.
    text += "\nCHAPTER: " + std::to_string(saved.CurrentLevel + 1) +
            "\nWEAPONS OWNED: " + std::to_string(saved.UnlockedWeapons.size()) +
            "\nHATS OWNED: " + std::to_string(saved.UnlockedHats.size());
  }
  StateText->text = text;
}

}  // namespace game
