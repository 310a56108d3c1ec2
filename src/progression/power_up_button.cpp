/*
 * Fills a card for each selection and passes its tap on to the screen, either directly or after a
 * rewarded advert. Init must come before the first Setup, because Setup puts the card back at the
 * position Init recorded. Both ways of taking the card end in PowerUpUI::SelectPowerUp, which
 * decides whether it still counts.
 */
#include "progression/power_up_button.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"
#include "progression/power_up_picture.h"
#include "progression/power_up_ui.h"
#include "services/ad_manager.h"

namespace game {

void PowerUpButton::Init(game::PowerUpUI& powerUpUI, int placement) {
  PowerUpUI = &powerUpUI;
  Placement = placement;
  OrgPos = transform().localPosition();
}

void PowerUpButton::Setup(const PowerUpData& data, SelectionType type) {
  // A card taken earlier was flown away and shrunk, so its place and size are restored before it
  // is filled.
  transform().SetLocalPosition(OrgPos);
  transform().SetLocalScale({1, 1, 1});
  // The previous listener holds the earlier selection's type; left in place, one tap would act for
  // both.
  if (Button) Button->onClick.RemoveAll();
  Type = data.Type;
  if (NameText) NameText->text = data.Name;
  if (DescriptionText) DescriptionText->text = data.Description;
  if (Icon) Icon->Show(data.Sprite);
  if (engine::Image* face = Face()) face->color = data.Color;
  if (Button) Button->onClick.Add([this, type] { OnClick(type); });
}

void PowerUpButton::OnClick(SelectionType type) {
  if (type != SelectionType::Ad) {
    GivePowerUp();
    return;
  }
  AdManager::Instance().ShowRewardedAd(placements::kPowerUp,
                                       AdAction{this, [this] { GivePowerUpReward(); }});
}

void PowerUpButton::GivePowerUp() {
  if (PowerUpUI) PowerUpUI->SelectPowerUp(Type, Placement);
}

void PowerUpButton::GivePowerUpReward() {
  GivePowerUp();
}

// Null when the card has no canvas group; callers check.
engine::CanvasGroup* PowerUpButton::Group() const {
  return gameObject().GetComponent<engine::CanvasGroup>();
}

engine::Image* PowerUpButton::Face() const {
  return gameObject().GetComponent<engine::Image>();
}

}  // namespace game
