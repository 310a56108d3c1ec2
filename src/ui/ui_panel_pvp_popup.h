#pragma once

#include <vector>

#include "core/ui_panel.h"
#include "platform/engine/event.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

// The duel offered between two sections: the opponent, the reward and the way to accept. The
// close button shows only after a moment, so the offer is seen before it can be waved away.
class UIPanelPvPPopup : public UIPanel<UIPanelPvPPopup> {
 public:
  static constexpr float kCloseButtonDelaySeconds = 2;

  engine::Ref<engine::Button> AcceptButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Text> EnemyNameText;
  engine::Ref<engine::Text> RewardText;

  void Init(UIController& uiController) override;

  // Counts towards the missions at once, then asks for the advert that pays for the duel.
  void AcceptDuel();

 protected:
  void OnOpen() override;

 private:
  engine::Routine DelayCloseButton();

  std::vector<engine::Subscription> subscriptions_;
};

}  // namespace game
