#pragma once

#include "core/ui_panel.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

// The win screen: the title, then a staged reveal of the weapon-unlock bar, the combo bonus and
// the earned currency with its tripling offer, and last the button to the next chapter. Every
// reward it credits is saved at once, so closing the game here loses nothing.
class UIPanelWin : public UIPanel<UIPanelWin> {
 public:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kCountSeconds = 1;
  static constexpr float kUnlockStep = 0.5f;

  engine::Ref<engine::CanvasGroup> CanvasGroup;
  engine::Ref<engine::Button> NextButton;
  engine::Ref<engine::Text> LevelCompleteText;
  engine::Ref<engine::Text> HitComboText;
  engine::Ref<engine::Transform> UnlockPanel;
  engine::Ref<engine::Slider> UnlockSlider;
  engine::Ref<engine::Text> UnlockPercentText;
  engine::Ref<engine::Button> WeaponRVButton;
  engine::Ref<engine::Transform> CurrencyPanel;
  engine::Ref<engine::Text> EarnedCurrenctText;
  engine::Ref<engine::Button> CurrencyRVButton;
  engine::Ref<engine::Text> RVCurrencyText;
  // The chapter's currency with the combo bonus; set by the reveal.
  int TotalCurrencyReward = 0;

  void Init(UIController& uiController) override;

  void OnNextButtonClick();
  void OnClickCurrencyRV();
  void OnClickWeaponRV();
  // The two advert rewards, run when an advert reports its reward earned.
  void GiveCurrencyRV();
  void GiveWeaponRV();

 protected:
  void OnOpen() override;

 private:
  engine::Routine AnimateWinPanel();
  engine::Routine AnimateUnlock();
  engine::Routine RevealUnlockProgress();
  void RevealCurrency();
  void CountPercent(float from, float to);
  void CountEarned(int from, int to);
};

// How the win screen writes an unlock progress of 0 to 1: "50%".
[[nodiscard]] std::string UnlockPercent(float progress);

}  // namespace game
