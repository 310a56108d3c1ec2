#pragma once

#include <vector>

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

// The three timed missions, over the title: the menu steps aside while it is open.
class UIPanelMissions : public UIPanel<UIPanelMissions> {
 public:
  engine::Ref<engine::Text> TimerText;
  std::vector<engine::Ref<engine::Button>> CloseButtons;
  engine::Ref<engine::Button> RefreshButton;

  void Init(UIController& uiController) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace game
