/*
 * Presents two weapon offers and books the opening in the save. OnOpen draws the offers first,
 * then empties the unlock bar, counts the opening, saves, and starts the entrance routine. The
 * draw fills or hides each button, and the routine then touches only scale and opacity of the
 * offers and card, so a hidden offer stays hidden through the animation.
 */
#include "ui/ui_panel_weapon_unlock.h"

#include "data/db_mgr.h"
#include "platform/engine/random.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/ui_tweens.h"
#include "progression/weapon_offers.h"
#include "progression/weapon_unlock_button.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kEntranceScale = 0.5f;
constexpr float kEntranceSeconds = 0.15f;
constexpr float kOfferOvershoot = 1.25f;
constexpr float kOfferGrowSeconds = 0.25f;
constexpr float kOfferSettleSeconds = 0.15f;
// The rare offer starts just after the common one, so the two pop in one after the other.
constexpr float kRareOfferDelay = 0.05f;

// An offer grows past its size and settles.
void PopOffer(WeaponUnlockButton* offer, float delay) {
  if (!offer) return;
  engine::Transform& face = offer->transform();
  // Two tweens in a chain: up to the overshoot, then back to 1. The second starts from the first
  // one's completion, so a delay moves both.
  engine::TweenScale(face, PopInOvershoot(SaveMgr::Feel(), kOfferOvershoot), kOfferGrowSeconds)
      .SetDelay(delay)
      .OnComplete([&face] { engine::TweenScale(face, 1, kOfferSettleSeconds); })
      .SetOwner(*offer);
}

}  // namespace

void UIPanelWeaponUnlock::Init(UIController& uiController) {
  UIPanel::Init(uiController);
  if (ContinueButton) ContinueButton->onClick.Add([this] { OnContinueClick(); });
}

void UIPanelWeaponUnlock::OnOpen() {
  // Drawn before WeaponOffers goes up, so the draw sees the number of earlier openings: a save
  // holding 4 draws with 4 and is then written as 5.
  GetLockedWeapons();
  SaveData& saved = *SaveMgr::SaveData;
  saved.UnlockProgress = 0;
  saved.WeaponOffers += 1;
  SaveMgr::Save();
  StartRoutine(AnimatePanel());
}

void UIPanelWeaponUnlock::GetLockedWeapons() {
  const WeaponOffers offers = ChooseWeaponOffers(
      DbMgr::Instance().Tables().WeaponDb.Data, SaveMgr::SaveData->UnlockedWeapons,
      SaveMgr::SaveData->WeaponOffers, engine::Random::Shared());
  const struct {
    WeaponUnlockButton* button;
    const WeaponParams* weapon;
    bool rare;
  } slots[] = {{RareUnlockButton.get(), offers.Rare, true},
               {CommonUnlockButton.get(), offers.Common, false}};
  for (const auto& slot : slots) {
    if (!slot.button) continue;
    slot.button->gameObject().SetActive(slot.weapon != nullptr);
    // Setup takes the weapon by reference, so a slot without one is hidden and skipped.
    if (slot.weapon) slot.button->Setup(*slot.weapon, slot.rare, *this);
  }
}

void UIPanelWeaponUnlock::RefreshButtons() {
  // A button hidden for want of a weapon is asked too, as the test is for the reference and not
  // for an active offer.
  if (RareUnlockButton) RareUnlockButton->CheckStatus();
  if (CommonUnlockButton) CommonUnlockButton->CheckStatus();
}

void UIPanelWeaponUnlock::OnContinueClick() {
  Close();
}

engine::Routine UIPanelWeaponUnlock::AnimatePanel() {
  if (CanvasGroup) {
    CanvasGroup->alpha = 0;
    engine::TweenFade(*CanvasGroup, 1, kFadeSeconds);
  }
  if (Card) {
    Card->SetLocalScale(kEntranceScale);
    engine::TweenScale(*Card, 1, kEntranceSeconds);
  }
  // An earlier opening ends with this button active, so each one hides it again.
  if (ContinueButton) ContinueButton->gameObject().SetActive(false);
  for (WeaponUnlockButton* offer : {CommonUnlockButton.get(), RareUnlockButton.get()}) {
    // Shrunk to nothing before the wait; otherwise the offers would stand at full size during the
    // card's entrance and then have nothing to grow from.
    if (offer) offer->transform().SetLocalScale(0);
  }
  co_await engine::WaitSeconds(kEntranceSeconds);
  PopOffer(CommonUnlockButton.get(), 0);
  PopOffer(RareUnlockButton.get(), kRareOfferDelay);
  // Counted from the start of the pops, so the button appears 0.15 + 2.5 = 2.65 seconds after the
  // routine begins.
  co_await engine::WaitSeconds(kContinueDelaySeconds);
  if (ContinueButton) ContinueButton->gameObject().SetActive(true);
}

}  // namespace game
