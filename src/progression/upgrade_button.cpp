/*
 * Shows one upgrade track and wires its button to the way of paying that fits the moment.
 * CheckStatus is the centre: it runs at the start and after each upgrade event, prices the next
 * level from the save, and picks the click handler, face and caption together. A click leads to
 * OnClickPurchase or to an advert that ends in GiveRV, and both apply the upgrade through
 * GameManager and play the press animation.
 */
#include "progression/upgrade_button.h"

#include <cstdio>

#include "combat/effect_mgr.h"
#include "combat/player_controller.h"
#include "combat/sound_mgr.h"
#include "flow/game_manager.h"
#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "platform/tween/transform_tweens.h"
#include "save/save_mgr.h"
#include "services/ad_manager.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

constexpr float kMoneyBonusPerLevel = 0.05f;
constexpr float kPressedScale = 0.95f;
constexpr float kPressSeconds = 0.05f;
constexpr double kPressHoldSeconds = 0.15;
constexpr float kReleaseSeconds = 0.1f;

// The money track's bonus as a whole percent: single precision, at most 7 significant digits,
// so that 3 levels read 15 and not 15.0000006.
std::string MoneyBonus(int level) {
  // The per-level constant is a fraction, so 4 levels give 4 * 0.05 * 100 and the text "+20%".
  const float percent = static_cast<float>(level) * kMoneyBonusPerLevel * 100.0f;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.7g", static_cast<double>(percent));
  std::string text = "+";
  text += digits;
  text += '%';
  return text;
}

}  // namespace

void UpgradeButton::Start() {
  upgraded_ =
      GameManager::Instance().OnUpgraded.Subscribe([this](UpgradeType type) { UpdateUI(type); });
  CheckStatus();
}

// The upgraded track is ignored because a purchase on one track also changes the currency that the
// other buttons compare with their prices.
void UpgradeButton::UpdateUI(UpgradeType /*type*/) {
  CheckStatus();
}

void UpgradeButton::CheckStatus() {
  SaveData& saved = *SaveMgr::SaveData;
  GameManager& manager = GameManager::Instance();
  Cost = manager.GetUpgradeCost(GameManager::SavedUpgradeLevel(saved, Type));
  // CheckStatus runs many times over the button's life; without clearing first, handlers would
  // pile up and one tap would run several of them.
  if (PurchaseButton) PurchaseButton->onClick.RemoveAll();

  if (saved.Currency >= Cost) {
    if (PurchaseButton) PurchaseButton->onClick.Add([this] { OnClickPurchase(); });
    if (CashButton) AffordSprite.ApplyTo(*CashButton);
    if (CashIcon) CashSprite.ApplyTo(*CashIcon);
    // A price of 0 lands in this branch with an empty purse too, and is shown as the word rather
    // than the number.
    if (CostText) CostText->text = Cost <= 0 ? kFree : std::to_string(Cost);
    ShowNotify();
  } else if (RVUsed) {
    // No handler is added after the clearing above, so a tap does nothing until a later refresh
    // finds enough currency.
    if (CashButton) CantAffordSprite.ApplyTo(*CashButton);
    if (CashIcon) CashSprite.ApplyTo(*CashIcon);
    if (CostText) CostText->text = std::to_string(Cost);
    if (AffordBounceImage) AffordBounceImage->gameObject().SetActive(false);
  } else {
    if (PurchaseButton) PurchaseButton->onClick.Add([this] { OnClickRV(); });
    if (CashIcon) RVIcon.ApplyTo(*CashIcon);
    if (CashButton) RVSprite.ApplyTo(*CashButton);
    if (CostText) CostText->text = kFree;
    ShowNotify();
  }
  if (ValueText) ValueText->text = CurrentValue();
}

std::string UpgradeButton::CurrentValue() const {
  if (Type == UpgradeType::Money) return MoneyBonus(SaveMgr::SaveData->MoneyUpgrade);
  // Health and damage are read from the live fighter, while the money bonus comes from the save;
  // with no fighter the text is left empty.
  const PlayerController* fighter = GameManager::Instance().PlayerController.get();
  if (!fighter) return "";
  return std::to_string(Type == UpgradeType::Health ? fighter->MaxHealth : fighter->BaseDamage);
}

// Once started the marker keeps bouncing for the life of the button, even after a
// cannot-afford look has hidden it.
void UpgradeButton::ShowNotify() {
  // A second start would add another endless tween, based on wherever the marker happened to be in
  // mid-bounce.
  if (NotifyShowing || !AffordBounceImage) return;
  NotifyShowing = true;
  engine::Transform& marker = AffordBounceImage->transform();
  marker.gameObject().SetActive(true);
  engine::TweenLocalMoveY(marker, marker.localPosition().y + kBounceHeight, kBounceSeconds)
      .SetLoopsYoyo();
}

void UpgradeButton::OnClickPurchase() {
  if (UIPanelMenu* menu = UIPanelMenu::Instance()) menu->ToggleTutorial(false);
  // The balance is compared again at the tap, since it may have changed after the last CheckStatus
  // attached this handler.
  if (SaveMgr::SaveData->Currency < Cost) return;
  GameManager& manager = GameManager::Instance();
  // Payment comes before the upgrade, so a refresh set off by the upgrade compares the next price
  // with what is left.
  manager.UseCurrency(Cost);
  manager.HandleUpgrade(Type);
  StartRoutine(AnimateButtonClick());
}

void UpgradeButton::OnClickRV() {
  AdManager::Instance().ShowRewardedAd(placements::kUpgrade, AdAction{this, [this] { GiveRV(); }});
}

void UpgradeButton::GiveRV() {
  // Set before the upgrade, so that a refresh it sets off already sees the advert as used.
  RVUsed = true;
  GameManager::Instance().HandleUpgrade(Type);
  StartRoutine(AnimateButtonClick());
}

engine::Routine UpgradeButton::AnimateButtonClick() {
  EffectMgr::HapticVibrate(VibrateType::Light);
  SoundMgr::Instance().PlayOneShot(SoundType::Upgrade);
  engine::TweenScale(transform(), kPressedScale, kPressSeconds);
  // The hold includes the 0.05 s shrink, so the button rests at 0.95 for about 0.1 s before it
  // grows back.
  co_await engine::WaitSeconds(kPressHoldSeconds);
  engine::TweenScale(transform(), 1, kReleaseSeconds);
}

}  // namespace game
