// The weapon unlock panel: two offer cards side by side under the title, the continue button
// beneath them.
#include <string>

#include "platform/ui/canvas.h"
#include "progression/weapon_unlock_button.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

const engine::Color kCantAffordGrey = engine::ColorFromRgb(0x8a8fa8);

struct OfferLook {
  const char* name;
  const char* label;
  engine::Color labelColor;
  // Horizontal offset from the card's centre. At 420 wide, offers at -235 and 235 span -445 to -25
  // and 25 to 445: 50 between them and 55 left at each side of the 1000 wide card.
  float x;
};

// Makes one offer with the elements for all its states present from the start: price, free, advert
// and unlocked. The last three begin inactive, and the returned component holds the references
// needed to switch between them.
WeaponUnlockButton& BuildOffer(engine::Transform& card, const OfferLook& look) {
  engine::Image& face =
      ui::Card(look.name, card, {420, 760}, {{0.5f, 0.5f}, {look.x, 40}}, palette::kCardLight, 44);
  // Only the buttons on the offer should take presses, not its background.
  face.raycastTarget = false;
  engine::Transform& offer = face.transform();
  auto& button = offer.gameObject().AddComponent<WeaponUnlockButton>();
  ui::Label("Label", offer, look.label, {380, 80}, {{0.5f, 1}, {0, -24}},
            {.fontSize = 56, .color = look.labelColor});

  engine::Image& stage = ui::Card("IconBack", offer, {300, 300}, {{0.5f, 1}, {0, -120}},
                                  engine::WithAlpha(palette::kInk, 0.45f), 150);
  stage.raycastTarget = false;
  // With no outline and a clear shadow the backing lies flat on the offer behind the weapon
  // picture.
  stage.outlineWidth = 0;
  stage.shadowColor = engine::colors::kClear;
  button.Icon =
      &ui::Element("Icon", stage.transform(), {280, 280}).gameObject().AddComponent<PartPicture>();

  // Measured from the offer's bottom, this button fills 176 to 320 and the advert button 20 to
  // 164, a gap of 12. The icon backing ends at 340, so a taller button would soon run into it.
  engine::Button& pay = ui::PushButton("PurchaseButton", offer, "", {340, 144},
                                       {{0.5f, 0}, {0, 176}}, palette::kGreen);
  button.PurchaseButton = &pay;
  // Both looks use the same shape and differ only in tint. The affordable one repeats the green
  // the button is built with, so the two greens should change together.
  button.AffordSprite = {engine::Sprite::Shape(SpriteShape::kNone), palette::kGreen};
  button.CantAffordSprite = {engine::Sprite::Shape(SpriteShape::kNone), kCantAffordGrey};
  button.CashIcon = &ui::Icon("CashIcon", pay.transform(), SpriteShape::kCoin, {70, 70},
                              {{0, 0.5f}, {24, 0}}, palette::kYellow)
                         .gameObject();
  button.CostText = &ui::Label("CostText", pay.transform(), "", {220, 90}, {{1, 0.5f}, {-20, 0}},
                               {.fontSize = 54});
  // The coin ends at 94 and this box starts at 100 in the 340 wide button, so a long price has to
  // stay on one line.
  button.CostText->wrap = false;
  engine::Text& free =
      ui::Label("FreeText", pay.transform(), "FREE", {300, 90}, {}, {.fontSize = 58});
  // The caption shares the button with the coin and the cost, and would be drawn across them if it
  // started active.
  free.gameObject().SetActive(false);
  button.FreeText = &free.gameObject();

  engine::Button& advert = ui::PushButton("RVButton", offer, "GET IT", {340, 144},
                                          {{0.5f, 0}, {0, 20}}, palette::kPurple, 54);
  ui::Icon("AdIcon", advert.transform(), SpriteShape::kChevron, {40, 40}, {{0, 0.5f}, {16, 0}},
           engine::colors::kWhite);
  advert.gameObject().SetActive(false);
  button.RVButton = &advert;

  // Fills 110 to 230 from the bottom, across both buttons, so it is meant to stand in their place
  // and starts hidden.
  engine::Text& owned =
      ui::Label("UnlockedText", offer, "UNLOCKED!", {400, 120}, {{0.5f, 0}, {0, 110}},
                {.fontSize = 58, .color = palette::kGreen});
  owned.wrap = false;
  owned.gameObject().SetActive(false);
  button.UnlockedText = &owned.gameObject();
  return button;
}

}  // namespace

void BuildWeaponUnlockPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelWeaponUnlock", root, sort_order::kOffer);
  auto& panel = canvas.gameObject().AddComponent<UIPanelWeaponUnlock>();
  // The group sits on the canvas's own object and so covers the whole panel, while Card below
  // refers to the popup's card alone.
  panel.CanvasGroup = &canvas.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {1000, 1140}, "NEW WEAPON!", {.ribbon = palette::kPurple})
          .card.transform();
  panel.Card = &card;
  panel.CommonUnlockButton =
      &BuildOffer(card, {"CommonUnlockButton", "COMMON", palette::kTeal, -235});
  panel.RareUnlockButton = &BuildOffer(card, {"RareUnlockButton", "RARE", palette::kYellow, 235});
  panel.ContinueButton = &ui::PushButton("ContinueButton", card, "CONTINUE", {480, 150},
                                         {{0.5f, 0}, {0, 30}}, palette::kBlue, 60);
}

}  // namespace game
