#pragma once

#include <string>

#include "data/enums.h"
#include "platform/engine/component.h"
#include "platform/engine/event.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"
#include "platform/ui/text.h"
#include "progression/button_face.h"

namespace game {

// The upgrade buttons' name for their faces.
using UpgradeFace = ButtonFace;

// One upgrade track's button in the menu: the track's current value, the next level's price,
// and the way to pay for it: currency when there is enough, otherwise once per scene a rewarded
// advert, otherwise nothing. Every button refreshes after any upgrade.
class UpgradeButton : public engine::Component {
 public:
  static constexpr const char* kFree = "FREE";
  static constexpr float kBounceHeight = 3.5f;
  static constexpr float kBounceSeconds = 0.25f;

  UpgradeType Type = UpgradeType::Damage;  // set in the layout
  int Cost = 0;
  bool RVUsed = false;  // this button has given its one advert-paid level
  bool NotifyShowing = false;
  engine::Ref<engine::Text> ValueText;
  engine::Ref<engine::Button> PurchaseButton;
  engine::Ref<engine::Text> CostText;
  engine::Ref<engine::Image> CashIcon;
  engine::Ref<engine::Image> CashButton;  // the pay button's face
  engine::Ref<engine::Image> AffordBounceImage;
  UpgradeFace AffordSprite;
  UpgradeFace CantAffordSprite;
  UpgradeFace RVSprite;
  UpgradeFace RVIcon;
  UpgradeFace CashSprite;

  // After the level is set up, so that the fighter's numbers it shows exist.
  [[nodiscard]] int ExecutionOrder() const override { return 50; }

  void UpdateUI(UpgradeType type);
  void CheckStatus();
  void OnClickPurchase();
  void OnClickRV();
  // The reward of the advert.
  void GiveRV();
  void ShowNotify();

 protected:
  void Start() override;

 private:
  engine::Routine AnimateButtonClick();
  [[nodiscard]] std::string CurrentValue() const;

  engine::Subscription upgraded_;
};

}  // namespace game
