#pragma once

#include <vector>

#include "core/ui_panel.h"
#include "flow/level_tracker_ui.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "progression/current_power_up_ui.h"

namespace game {

// The lose screen: how far the run got, the best run, the tracker in its failed look, the
// run's power-ups, and the ways on (continue at once through an advert, restart after a
// second; in a duel, rematch or leave).
class UIPanelLose : public UIPanel<UIPanelLose> {
 public:
  static constexpr float kFadeInSeconds = 0.25f;
  static constexpr double kRestartDelaySeconds = 1;

  std::vector<engine::Ref<CurrentPowerUpIcon>> CurrentPowerUpIcons;
  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<engine::Button> RestartButton;
  engine::Ref<engine::Text> TitleText;
  engine::Ref<engine::Text> ContinueText;
  engine::Ref<engine::Text> CloseText;
  engine::Ref<engine::Text> ChapterText;
  engine::Ref<engine::Text> BestText;
  engine::Ref<engine::GameObject> CurrentPowerUpPanel;
  engine::Ref<game::LevelTrackerUI> LevelTrackerUI;
  engine::Ref<engine::GameObject> BestMedal;

  void Init(UIController& uiController) override;

  void RV_SetupContinueReward();
  // Leaves the duel for the menu.
  void CloseDuel();
  void UpdateCurrentPowerUps(PowerUpTypes type);

 protected:
  void OnOpen() override;

 private:
  void SetupDuel();
  engine::Routine ShowRestartButton();
};

}  // namespace game
