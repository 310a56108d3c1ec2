/*
 * Fills the lose screen from the save data and routes its two buttons. Init wires them for a
 * normal run; OnOpen fades the panel in, writes the texts and, in duel mode, lets SetupDuel
 * relabel the buttons and point the restart button at CloseDuel. Continue goes through a rewarded
 * advert to ReviveLevel in both modes.
 */
#include "ui/ui_panel_lose.h"

#include <string>

#include "combat/line_draw.h"
#include "combat/sound_mgr.h"
#include "flow/game_manager.h"
#include "flow/scene_loader.h"
#include "platform/tween/ui_tweens.h"
#include "platform/tween/value_tweens.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"

namespace game {

void UIPanelLose::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (CanvasGroup) CanvasGroup->alpha = 0;
  if (RestartButton) RestartButton->onClick.Add([] { GameManager::Instance().RestartLevel(); });
  if (ContinueButton) ContinueButton->onClick.Add([this] { RV_SetupContinueReward(); });
}

// Chapters and sections are stored from 0 and shown from 1; the best values already include
// the run just lost.
void UIPanelLose::OnOpen() {
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 1, kFadeInSeconds);
  SoundMgr::Instance().PlayOneShot(SoundType::Lose);
  if (LevelTrackerUI) LevelTrackerUI->FailedSetup();
  if (LineDraw::Exists()) LineDraw::Instance().HidePanel();
  const SaveData& saved = *SaveMgr::SaveData;
  if (ChapterText) ChapterText->text = "CHAPTER " + std::to_string(saved.CurrentLevel + 1);
  if (BestText) {
    // BestChapter 2 with BestSection 0 reads "BEST: CHAPTER 3, PART 1".
    BestText->text = "BEST: CHAPTER " + std::to_string(saved.BestChapter + 1) + ", PART " +
                     std::to_string(saved.BestSection + 1);
  }
  if (BestMedal) BestMedal->SetActive(true);
  if (ContinueButton) ContinueButton->gameObject().SetActive(true);
  if (GameManager::PvpMode) SetupDuel();
  // One call per entry, so a power-up listed three times has its icon's count raised three times.
  for (PowerUpTypes taken : saved.CurrentPowerUps) UpdateCurrentPowerUps(taken);
  StartRoutine(ShowRestartButton());
}

void UIPanelLose::SetupDuel() {
  if (LevelTrackerUI) LevelTrackerUI->gameObject().SetActive(false);
  if (CurrentPowerUpPanel) CurrentPowerUpPanel->SetActive(false);
  if (CloseText) CloseText->text = "CONTINUE";
  if (ContinueText) ContinueText->text = "REMATCH";
  if (TitleText) TitleText->text = "<color=white>YOU</color>\nLOST";
  if (RestartButton) {
    // Init's restart handler has to go first, or one press would both restart the level and leave
    // the duel.
    RestartButton->onClick.RemoveAll();
    RestartButton->onClick.Add([this] { CloseDuel(); });
  }
}

// In a duel the reloaded scene starts the duel again, since duel mode stays set.
void UIPanelLose::RV_SetupContinueReward() {
  const char* placement = GameManager::PvpMode ? placements::kRematch : placements::kRevive;
  AdManager::Instance().ShowRewardedAd(
      placement, AdAction{this, [] { GameManager::Instance().ReviveLevel(); }});
}

void UIPanelLose::CloseDuel() {
  engine::KillAllTweens();
  // Cleared before the reload, because UIPanelMenu::OnOpen starts the duel countdown whenever duel
  // mode is set.
  GameManager::PvpMode = false;
  SceneLoader::Instance().ReloadLevel();
}

void UIPanelLose::UpdateCurrentPowerUps(PowerUpTypes type) {
  for (const engine::Ref<CurrentPowerUpIcon>& icon : CurrentPowerUpIcons) {
    if (icon && icon->Type == type) icon->IncreaseCount();
  }
}

engine::Routine UIPanelLose::ShowRestartButton() {
  // Off for the length of the wait, then on again; ContinueButton is not held back, so it can be
  // pressed in the meantime.
  if (RestartButton) RestartButton->gameObject().SetActive(false);
  co_await engine::WaitSeconds(kRestartDelaySeconds);
  if (RestartButton) RestartButton->gameObject().SetActive(true);
}

}  // namespace game
