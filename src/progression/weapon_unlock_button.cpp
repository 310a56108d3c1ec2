/*
 * Presents one weapon for currency or an advert and closes the offer once it is taken. Setup fixes
 * the weapon and its price, then CheckStatus shows the matching buttons and handlers, and can be
 * run again whenever the balance or the offer changes. Both ways of taking the weapon set Unlocked
 * before asking the panel to refresh its buttons.
 */
#include "progression/weapon_unlock_button.h"

#include <string>

#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/transform_tweens.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {
namespace {

constexpr float kPopSeconds = 0.1f;
constexpr float kWeaponPictureDegrees = -45;  // tip to the upper right

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// Switches the whole object that carries the component. References to a GameObject itself are
// passed through get() so that they reach the overload above.
template <class T>
void SetActive(const engine::Ref<T>& component, bool active) {
  if (component) component->gameObject().SetActive(active);
}

}  // namespace

void WeaponUnlockButton::Setup(const WeaponParams& data, bool rare, UIPanelWeaponUnlock& ui) {
  Panel = &ui;
  if (Icon) Icon->Show(data.Parts, kWeaponPictureDegrees);
  CurrentType = data.Type;
  if (UnlockedText) {
    // Starts at scale 0 so that CheckStatus can grow it to 1 when the weapon is taken.
    UnlockedText->transform().SetLocalScale(0);
    UnlockedText->SetActive(false);
  }
  Cost = kCommonCost;
  if (rare) {
    Cost = kRareCost;
    SetActive(RVButton, true);
  } else if (SaveMgr::SaveData->UnlockedWeapons.size() <= 1) {
    // With at most one weapon unlocked the common offer costs 0, which CheckStatus finds
    // affordable at a balance of 0 too. The rare offer is tested first, so it keeps its price.
    SetActive(FreeText.get(), true);
    SetActive(CashIcon.get(), false);
    SetActive(CostText, false);
    Cost = 0;
  }
  if (CostText) CostText->text = std::to_string(Cost);
  CheckStatus();
}

void WeaponUnlockButton::CheckStatus() {
  if (Unlocked) {
    // The active check makes the pop play once, however many refreshes follow.
    if (UnlockedText && !UnlockedText->activeSelf()) {
      UnlockedText->SetActive(true);
      engine::TweenScale(UnlockedText->transform(), 1, kPopSeconds);
    }
    SetActive(RVButton, false);
    SetActive(PurchaseButton, false);
    return;
  }
  if (PurchaseButton) PurchaseButton->onClick.RemoveAll();
  if (RVButton) {
    RVButton->onClick.RemoveAll();
    RVButton->onClick.Add([this] { OnClickRV(); });
  }
  auto* face =
      PurchaseButton ? PurchaseButton->gameObject().GetComponent<engine::Image>() : nullptr;
  const bool affordable = SaveMgr::SaveData->Currency >= Cost;
  if (face) (affordable ? AffordSprite : CantAffordSprite).ApplyTo(*face);
  if (affordable && PurchaseButton) PurchaseButton->onClick.Add([this] { OnClickPurchase(); });
  // This has the last word over what Setup showed: with 4999 against a price of 5000 the advert
  // button appears, with 5000 it is hidden.
  SetActive(RVButton, !affordable);
}

void WeaponUnlockButton::OnClickPurchase() {
  if (Unlocked) return;
  GameManager& manager = GameManager::Instance();
  manager.UseCurrency(Cost);
  manager.UnlockWeapon(CurrentType);
  Unlocked = true;
  // Unlocked must be set by now, or a refresh reaching CheckStatus would put the weapon on offer
  // again.
  if (Panel) Panel->RefreshButtons();
}

void WeaponUnlockButton::OnClickRV() {
  AdManager::Instance().ShowRewardedAd(placements::kWeaponUnlock,
                                       AdAction{this, [this] { GiveRV(); }});
}

// A reward that arrives after the offer was bought gives nothing more.
void WeaponUnlockButton::GiveRV() {
  if (Unlocked) return;
  Unlocked = true;
  GameManager::Instance().UnlockWeapon(CurrentType);
  if (Panel) Panel->RefreshButtons();
}

}  // namespace game
