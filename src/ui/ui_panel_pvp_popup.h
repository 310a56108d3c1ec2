#pragma once

#include "core/ui_panel.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"

namespace game {

// The duel offered between two sections: the opponent, the reward and the way to accept.
class UIPanelPvPPopup : public UIPanel<UIPanelPvPPopup> {
 public:
  engine::Ref<engine::Button> AcceptButton;
  engine::Ref<engine::Button> CloseButton;
  engine::Ref<engine::Text> EnemyNameText;
  engine::Ref<engine::Text> RewardText;

  void Init(UIController& uiController) override;
};

}  // namespace game
