/*
 * Runs the menu overlay and, in duel mode, the countdown that hands over to the fight. Init wires
 * the buttons; OnOpen sets what is visible from the save data and starts the countdown if a duel
 * is on. The flag duelPending_ ties OnOpen, OnEnable and DuelCountdown together, so a count that
 * was cut off starts again when the object is enabled. ShowButtons and HideButtons switch the
 * overlay without opening or closing the panel, and move the HUD's power-up strip the opposite
 * way.
 */
#include "ui/ui_panel_menu.h"

#include "data/config.h"
#include "flow/game_manager.h"
#include "flow/game_state_mgr.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "platform/ui/rich_text.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_missions.h"
#include "ui/ui_panel_top.h"
#include "ui/upper_case.h"

namespace game {
namespace {

void SetActive(const engine::Ref<engine::Button>& button, bool active) {
  if (button) button->gameObject().SetActive(active);
}

}  // namespace

void UIPanelMenu::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (WeaponsButton) WeaponsButton->onClick.Add([] { UIPanelCustomize::Open(); });
  if (DuelsButton) DuelsButton->onClick.Add([] { UIPanelDuels::Open(); });
  if (MissionsButton) MissionsButton->onClick.Add([this] { OpenMissions(); });
  // Nothing in this class switches this button on again, so hiding it once here is enough.
  if (GameManager::SuperWeapon) SetActive(SuperWeaponButton, false);
  if (SuperWeaponButton) SuperWeaponButton->onClick.Add([this] { OnClickSuperWeaponRV(); });
}

void UIPanelMenu::OnOpen() {
  if (CountdownText) CountdownText->gameObject().SetActive(false);
  if (VsPanel) VsPanel->SetActive(false);
  // This can switch DuelsButton on, so it has to run before the countdown, which hides that
  // button.
  ShowButtonsForProgress();
  if (GameManager::PvpMode) StartDuelCountdown();
  // OnClose leaves the overlay faded out, so a reopened panel has to be made visible again.
  if (CanvasGroup && CanvasGroup->alpha <= 0) CanvasGroup->alpha = 1;
  CheckMissions();
  PulseStartText();
  if (SaveMgr::SaveData) {
    const SaveData& saved = *SaveMgr::SaveData;
    // The first chapter has just been won and nothing has been bought yet.
    if (saved.CurrentLevel == 1 && saved.CurrentSection == 0 && saved.BestChapter <= 0 &&
        saved.DamageUpgrade == 0 && saved.HealthUpgrade == 0 && saved.MoneyUpgrade == 0) {
      ToggleTutorial(true);
    }
  }
  if (UIPanelCustomize* customize = UIPanelCustomize::Instance()) customize->CanAffordHat();
}

// Deactivating the panel's object (the settings do) ends the count's routine; a duel still
// waiting for its count gets it again, so the fight can never be left unstarted.
void UIPanelMenu::OnEnable() {
  if (duelPending_) StartDuelCountdown();
}

void UIPanelMenu::OnClose() {
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 0, kFadeOutSeconds);
}

void UIPanelMenu::ShowButtons() {
  if (StartText) StartText->gameObject().SetActive(false);
  if (UpgradePanel) UpgradePanel->SetActive(false);
  if (CanvasGroup) CanvasGroup->alpha = 1;
  if (_Canvas) _Canvas->SetEnabled(true);
  if (UIPanelGame* hud = UIPanelGame::Instance()) hud->ShowPowerUpStrip(false);
  CheckMissions();
}

void UIPanelMenu::HideButtons() {
  if (CanvasGroup) CanvasGroup->alpha = 0;
  if (_Canvas) _Canvas->SetEnabled(false);
  if (UIPanelGame* hud = UIPanelGame::Instance()) hud->ShowPowerUpStrip(true);
}

void UIPanelMenu::OpenMissions() {
  UIPanelMissions::Open();
  // The badge goes off on opening even if a reward stays unclaimed; the next CheckMissions raises
  // it again in that case.
  if (MissionsBadge) MissionsBadge->SetActive(false);
}

void UIPanelMenu::CheckMissions() {
  if (!MissionsBadge || !MissionController::Exists()) return;
  MissionController& missions = MissionController::Instance();
  if (missions.IsMissionClaimable()) MissionsBadge->SetActive(true);
  // The flag is used up here, so one refresh raises the badge and its mark once and not on later
  // checks.
  if (missions.Refreshed) {
    MissionsBadge->SetActive(true);
    if (MissionsRefreshedMark) MissionsRefreshedMark->SetActive(true);
    missions.Refreshed = false;
  }
}

void UIPanelMenu::OnClickSuperWeaponRV() {
  AdManager::Instance().ShowRewardedAd(placements::kSuperWeapon,
                                       AdAction{this, [this] { OnClaimedSuperWeapon(); }});
}

void UIPanelMenu::OnClaimedSuperWeapon() {
  SetActive(SuperWeaponButton, false);
  GameManager::Instance().GiveSuperWeapon();
}

// A new player meets the other screens one at a time, as the chapters are won.
void UIPanelMenu::ShowButtonsForProgress() {
  if (!SaveMgr::SaveData) return;
  const SaveData& saved = *SaveMgr::SaveData;
  // These checks only switch buttons off. On level 0 with no attempts all three go; on level 1
  // with no attempts only the super weapon button does; after one attempt none of them is touched.
  if (saved.CurrentLevel <= 0 && saved.Attempts <= 0) {
    SetActive(WeaponsButton, false);
    SetActive(MissionsButton, false);
  }
  if (saved.CurrentLevel <= 1 && saved.Attempts <= 0) SetActive(SuperWeaponButton, false);
  const int duelLevel = ConfigManager::Configs.duelPanelLevel;
  // Either value is enough: with duelPanelLevel at 3, a player on level 0 whose BestChapter is 4
  // still gets the button.
  SetActive(DuelsButton, saved.CurrentLevel >= duelLevel || saved.BestChapter >= duelLevel);
}

void UIPanelMenu::ToggleTutorial(bool value) {
  if (!TutorialPanel) return;
  // Ending a hint that is not shown does nothing; otherwise the lines below would switch on
  // buttons that ShowButtonsForProgress had hidden.
  if (!value && !TutorialPanel->activeSelf()) return;
  if (UIPanelTop* top = UIPanelTop::Instance()) top->gameObject().SetActive(!value);
  if (StartText) StartText->gameObject().SetActive(!value);
  SetActive(WeaponsButton, !value);
  SetActive(MissionsButton, !value);
  TutorialPanel->SetActive(value);
}

void UIPanelMenu::StartDuelCountdown() {
  StopRoutine(countdown_);
  // Set before the routine starts, so a stop at any point of the count leaves it true for OnEnable
  // to find.
  duelPending_ = true;
  countdown_ = StartRoutine(DuelCountdown());
}

engine::Routine UIPanelMenu::DuelCountdown() {
  if (PlayerNameText && SaveMgr::SaveData) {
    PlayerNameText->text = DuelDisplayName(SaveMgr::SaveData->Name);
  }
  // Escaped last, so markup in the opponent's name shows as plain characters and the upper-casing
  // cannot alter the escapes.
  if (EnemyNameText) EnemyNameText->text = engine::EscapeRichText(UpperCase(GameManager::PvpName));
  if (VsPanel) VsPanel->SetActive(true);
  if (StartText) StartText->gameObject().SetActive(false);
  if (UpgradePanel) UpgradePanel->SetActive(false);
  for (const auto* button : {&WeaponsButton, &DuelsButton, &SuperWeaponButton, &MissionsButton}) {
    SetActive(*button, false);
  }
  // Settings opened now would stop the count; they come back with the next scene.
  if (UIPanelTop* top = UIPanelTop::Instance(); top && top->SettingsButton) {
    top->SettingsButton->gameObject().SetActive(false);
  }
  if (CountdownText) {
    CountdownText->gameObject().SetActive(true);
    // Three one-second steps and 0.75 seconds of "DUEL!" hold the fight back for 3.75 seconds;
    // without a CountdownText it starts with no wait.
    for (const char* count : {"3", "2", "1"}) {
      CountdownText->text = count;
      co_await engine::WaitSeconds(1);
    }
    CountdownText->text = "DUEL!";
    co_await engine::WaitSeconds(0.75);
    CountdownText->gameObject().SetActive(false);
  }
  // Cleared once the waits are over but before the hand-over, so DuelCountdownPending is already
  // false for code that SetState or StartSection runs.
  duelPending_ = false;
  GameStateMgr::Instance().SetState(GameStateMgr::GameState);
  GameManager::Instance().StartSection();
}

// Reopening starts the pulse afresh rather than stacking a second one on the first.
void UIPanelMenu::PulseStartText() {
  if (!StartText) return;
  pulse_.Kill();
  // A killed pulse can leave the text at a size between 1 and kPulseScale; without the reset the
  // new pulse would start from there.
  StartText->transform().SetLocalScale({1, 1, 1});
  pulse_ = engine::TweenScale(StartText->transform(), kPulseScale, kPulseSeconds).SetLoopsYoyo();
}

}  // namespace game
