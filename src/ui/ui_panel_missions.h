#pragma once

#include <vector>

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace game {

// One row of the missions panel: a held mission's rules, reward and progress, and its claim
// button once the requirement is met.
class MissionUI : public engine::Component {
 public:
  engine::Ref<engine::Text> DescText;
  engine::Ref<engine::Text> CurrencyEarned;
  engine::Ref<engine::Image> Fill;
  engine::Ref<engine::Text> ProgressCountText;
  engine::Ref<engine::GameObject> CurrencyPanel;
  engine::Ref<engine::GameObject> CheckImage;
  engine::Ref<engine::Button> ClaimButton;

  // Shows held mission `save` (its index in the saved record), defined by catalogue entry `id`.
  void Setup(int id, int save);
  void ClaimReward(int id, int save, int reward);
};

// The three timed missions, over the title: the menu steps aside while it is open.
class UIPanelMissions : public UIPanel<UIPanelMissions> {
 public:
  static constexpr const char* kTimerPrefix = "New missions in: ";

  engine::Ref<engine::Text> TimerText;
  std::vector<engine::Ref<engine::Button>> CloseButtons;
  engine::Ref<engine::Button> RefreshButton;
  std::vector<engine::Ref<MissionUI>> MissionListItem;

  void Init(UIController& uiController) override;
  void Update() override;

  void UpdateMissionsList();
  // A rewarded advert; its reward draws a fresh set.
  void Refresh();
  void RV_ResetClaimed();
  void RemainTimeCountDown();

 protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace game
