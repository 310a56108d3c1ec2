#pragma once

#include <vector>

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace game {

// The duels screen: the player's name and wins, the tickets, and the opponents to challenge.
// The menu and the top bar close while it is open.
class UIPanelDuels : public UIPanel<UIPanelDuels> {
 public:
  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::InputField> PlayerNameInput;
  engine::Ref<engine::Text> WinsText;
  engine::Ref<engine::Text> TicketsText;
  std::vector<engine::Ref<engine::Button>> CloseButtons;

  void Init(UIController& uiController) override;

 protected:
  void OnOpen() override;
  void OnClose() override;
};

}  // namespace game
