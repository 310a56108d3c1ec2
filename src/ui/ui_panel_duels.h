#pragma once

#include <string>
#include <vector>

#include "core/ui_panel.h"
#include "platform/engine/event.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/text.h"

namespace game {

class TicketRefreshController;
class UIPanelDuels;

// One opponent of the duels panel: a name and a record that are decoration only, and the
// button that spends a ticket to fight them.
class DuelChallengeButton : public engine::Component {
 public:
  std::string MyName;
  engine::Ref<engine::Text> NameText;
  engine::Ref<engine::Text> StatsText;
  engine::Ref<engine::Button> Button;

  void Setup(const std::string& name, int wins, int loses, UIPanelDuels& ui);
};

// The duels screen: the player's name and wins, the tickets, and the opponents to challenge.
// The menu and the top bar close while it is open.
class UIPanelDuels : public UIPanel<UIPanelDuels> {
 public:
  static constexpr int kMaxNameLength = 16;
  static constexpr const char* kTimerPrefix = "More in: ";

  engine::Ref<engine::Text> TimerText;
  engine::Ref<engine::InputField> PlayerNameInput;
  engine::Ref<engine::Text> WinsText;
  engine::Ref<engine::Text> TicketsText;
  std::vector<engine::Ref<engine::Button>> CloseButtons;
  std::vector<engine::Ref<DuelChallengeButton>> ChallengeButtons;
  engine::Ref<engine::GameObject> NotifyImage;
  engine::Ref<engine::Text> NotifyTicketAmount;
  engine::Ref<TicketRefreshController> Controller;

  void Init(UIController& uiController) override;
  void Start() override;
  void Update() override;

  // Keeps the typed name, cut to its first 16 characters; saves.
  void UpdateName(const std::string& name);
  void ShowTicketNotify();
  void UpdateTicketText();
  void RemainTimeCountDown();
  // With a ticket: spends it and reloads the scene into a duel with the row's opponent.
  void ChallengeEnemy(DuelChallengeButton& button);

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void ShowOpponents();

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
