#pragma once

#include "core/ui_panel.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace game {

class WeaponUnlockButton;

// Two weapon offers side by side, a rare one and a common one, once the unlock bar is full.
// Opening it empties the bar; the continue button leads back to the win screen, which waits
// while this panel is open and restores itself once it closes.
class UIPanelWeaponUnlock : public UIPanel<UIPanelWeaponUnlock> {
 public:
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr double kContinueDelaySeconds = 2.5;

  engine::Ref<WeaponUnlockButton> CommonUnlockButton;
  engine::Ref<WeaponUnlockButton> RareUnlockButton;
  engine::Ref<engine::Button> ContinueButton;
  engine::Ref<engine::CanvasGroup> CanvasGroup;  // the panel's opacity
  engine::Ref<engine::Transform> Card;           // scaled in the entrance

  void Init(UIController& uiController) override;

  // Draws the two offers; an offer with no locked weapon of its kind is hidden.
  void GetLockedWeapons();
  // The rare offer, then the common one: taking one may leave the other unaffordable.
  void RefreshButtons();
  void OnContinueClick();

 protected:
  void OnOpen() override;

 private:
  engine::Routine AnimatePanel();
};

}  // namespace game
