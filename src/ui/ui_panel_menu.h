#pragma once

#include "core/ui_panel.h"
#include "platform/engine/routine.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"

namespace game {

// The title overlay of the menu: the pulsing start prompt, the buttons to the other screens and
// the upgrade panel. Between sections it comes back with the buttons only.
class UIPanelMenu : public UIPanel<UIPanelMenu> {
 public:
  static constexpr float kPulseScale = 1.05f;
  static constexpr float kPulseSeconds = 0.75f;
  static constexpr float kFadeOutSeconds = 0.15f;

  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::Button> WeaponsButton;
  engine::Ref<engine::Button> DuelsButton;
  engine::Ref<engine::Button> MissionsButton;
  engine::Ref<engine::Button> SuperWeaponButton;
  // On the missions button: shown while something can be claimed, and its mark shown once after
  // the missions were refreshed.
  engine::Ref<engine::GameObject> MissionsBadge;
  engine::Ref<engine::GameObject> MissionsRefreshedMark;
  engine::Ref<engine::GameObject> UpgradePanel;
  engine::Ref<engine::Text> StartText;
  engine::Ref<engine::Text> CountdownText;
  engine::Ref<engine::GameObject> VsPanel;
  engine::Ref<engine::Text> PlayerNameText;
  engine::Ref<engine::Text> EnemyNameText;
  engine::Ref<engine::GameObject> TutorialPanel;

  void Init(UIController& uiController) override;

  // Called by the level flow between sections, and when a section starts.
  void ShowButtons();
  void HideButtons();
  void OpenMissions();
  // Shows or ends the first-time hint pointing at the upgrades; ending it brings back what it
  // hid.
  void ToggleTutorial(bool value);
  void CheckMissions();
  void OnClickSuperWeaponRV();
  void OnClaimedSuperWeapon();
  // True from the duel countdown's start until it hands over to the fight.
  [[nodiscard]] bool DuelCountdownPending() const { return duelPending_; }

 protected:
  void OnOpen() override;
  void OnClose() override;
  void OnEnable() override;

 private:
  void ShowButtonsForProgress();
  // Starts the count afresh; a count already under way is replaced, never run twice.
  void StartDuelCountdown();
  // In a duel the title gives way to the versus plate and a 3-2-1 count that starts the fight.
  engine::Routine DuelCountdown();
  void PulseStartText();

  engine::TweenHandle pulse_;
  engine::RoutineHandle countdown_;
  bool duelPending_ = false;
};

}  // namespace game
