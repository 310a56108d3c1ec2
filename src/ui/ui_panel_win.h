#pragma once

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace game {

// The win screen: the title, the weapon-unlock bar, the combo bonus, the earned currency with
// its tripling offer, and the button to the next chapter.
class UIPanelWin : public UIPanel<UIPanelWin> {
 public:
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

 protected:
  void OnOpen() override;
};

}  // namespace game
