#pragma once

#include <vector>

#include "core/ui_panel.h"
#include "flow/level_tracker_ui.h"
#include "platform/engine/event.h"
#include "platform/tween/tween_handle.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

// The top bar: the currency counter, the settings button, the level tracker, the best run so
// far and, during a section, the number of enemies left.
class UIPanelTop : public UIPanel<UIPanelTop> {
 public:
  static constexpr float kCurrencyRollSeconds = 0.25f;

  engine::Ref<game::LevelTrackerUI> LevelTrackerUI;
  engine::Ref<engine::Text> CurrencyText;
  engine::Ref<engine::Button> SettingsButton;
  // Over everything but the currency counter.
  engine::Ref<engine::CanvasGroup> GroupContent;
  engine::Ref<engine::Text> BestText;
  engine::Ref<engine::GameObject> TargetsRemaining;
  engine::Ref<engine::Text> TargetsRemainingText;
  engine::Ref<engine::GameObject> TargetsCheck;

  void Init(UIController& uiController) override;

  // Shows the saved balance at once; the amount collected is not needed.
  void UpdateCurrency(int amount);
  // Rolls the counter from the balance before spending to the new one.
  void ChangeCurrency(int newAmount, int oldAmount, int delta);
  void ToggleBest(bool show);
  void ToggleAllButCurrency(bool active);
  void SetupGameUI();
  void UpdateTargetsRemaining();

 protected:
  void OnOpen() override;

 private:
  void ShowCurrency(int amount);

  engine::TweenHandle currencyRoll_;
  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
