#pragma once

#include "data/enums.h"
#include "data/template_params.h"
#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/ui/button.h"
#include "platform/ui/text.h"
#include "progression/button_face.h"
#include "progression/part_picture.h"

namespace game {

class UIPanelWeaponUnlock;

// One weapon offer of the unlock panel: pay with currency, or, for a player who cannot pay,
// take it for a rewarded advert. A fresh scene builds fresh offers, so `Unlocked` is never
// cleared.
class WeaponUnlockButton : public engine::Component {
 public:
  static constexpr int kRareCost = 5000;
  static constexpr int kCommonCost = 250;

  engine::Ref<game::UIPanelWeaponUnlock> Panel;  // the owning panel
  WeaponType CurrentType = WeaponType::None;
  int Cost = kCommonCost;  // 0 for a free common offer
  bool Unlocked = false;   // this offer has been taken

  engine::Ref<PartPicture> Icon;
  engine::Ref<engine::Button> PurchaseButton;  // its own image shows the afford faces
  engine::Ref<engine::Button> RVButton;
  engine::Ref<engine::Text> CostText;
  engine::Ref<engine::GameObject> UnlockedText;  // pops in once the weapon is owned
  engine::Ref<engine::GameObject> FreeText;
  engine::Ref<engine::GameObject> CashIcon;
  ButtonFace AffordSprite;
  ButtonFace CantAffordSprite;

  void Setup(const WeaponParams& data, bool rare, UIPanelWeaponUnlock& ui);
  void CheckStatus();
  void OnClickPurchase();
  void OnClickRV();
  // The advert's reward.
  void GiveRV();
};

}  // namespace game
