#include "ui/ui_panel_lose.h"

#include <string>

#include "platform/tween/ui_tweens.h"
#include "save/save_mgr.h"

namespace game {

void UIPanelLose::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (CanvasGroup) CanvasGroup->alpha = 0;
}

// Chapters and sections are stored from 0 and shown from 1; the best values already include
// the run just lost.
void UIPanelLose::OnOpen() {
  if (CanvasGroup) engine::TweenFade(*CanvasGroup, 1, kFadeInSeconds);
  if (LevelTrackerUI) LevelTrackerUI->FailedSetup();
  if (SaveMgr::SaveData) {
    const SaveData& saved = *SaveMgr::SaveData;
    if (ChapterText) ChapterText->text = "CHAPTER " + std::to_string(saved.CurrentLevel + 1);
    if (BestText) {
      BestText->text = "BEST: CHAPTER " + std::to_string(saved.BestChapter + 1) + ", PART " +
                       std::to_string(saved.BestSection + 1);
    }
  }
  if (BestMedal) BestMedal->SetActive(true);
  if (ContinueButton) ContinueButton->gameObject().SetActive(true);
  StartRoutine(ShowRestartButton());
}

engine::Routine UIPanelLose::ShowRestartButton() {
  if (RestartButton) RestartButton->gameObject().SetActive(false);
  co_await engine::WaitSeconds(kRestartDelaySeconds);
  if (RestartButton) RestartButton->gameObject().SetActive(true);
}

}  // namespace game
