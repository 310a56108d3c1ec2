// The power-up room's card screen and the HUD strip of the power-ups held, both inside the
// in-game panel.
#include <string>

#include "data/enum_names.h"
#include "platform/ui/layout_groups.h"
#include "progression/current_power_up_ui.h"
#include "progression/power_up_button.h"
#include "progression/power_up_ui.h"
#include "ui/build/panel_builders.h"
#include "ui/build/power_up_pictures.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// The slot arithmetic below is tied to three cards: the `- 1` in AddCard and AddBlankCard centres
// the middle one, and the row's width is written as three spacings. Changing this number alone
// would leave the row off centre.
constexpr int kCardSlots = 3;
constexpr glm::vec2 kCardSize{320, 640};
// Measured from centre to centre, so cards 320 wide stand 25 apart.
constexpr float kCardSpacing = 345;
// The cards sit low and the title high, so the fighter dancing by the chest stays in view.
constexpr float kRowHeight = -440;  // the cards' centre, from the screen's centre
// Also measured from the screen's centre, upwards; the hint takes its own height from this value.
constexpr float kTitleHeight = 400;
constexpr float kPictureSize = 150;

const engine::Color kCardText = engine::colors::kWhite;
const engine::Color kDescriptionBand = engine::WithAlpha(palette::kInk, 0.45f);

// Builds one live card, with texts and picture still empty, and returns the component that the
// screen will fill. The parts fit the height of 640 with little to spare: the medallion spans 24
// to 214 from the top, the name 222 to 332, and the description 340 to 632. Enlarging one means
// moving the others.
PowerUpButton& AddCard(engine::Transform& row, int slot) {
  // Slots 0, 1 and 2 land at -345, 0 and 345 from the row's centre.
  const float x = (static_cast<float>(slot) - 1) * kCardSpacing;
  engine::Image& face = ui::Card("PowerUpCard" + std::to_string(slot), row, kCardSize,
                                 {{0.5f, 0.5f}, {x, 0}}, palette::kCardLight, 44);
  engine::Transform& card = face.transform();
  // The group, the card's behaviour and the button all sit on the object that carries the face, so
  // the whole card is one tap target and can be treated as one unit.
  card.gameObject().AddComponent<engine::CanvasGroup>();
  auto& button = card.gameObject().AddComponent<PowerUpButton>();
  button.Button = &card.gameObject().AddComponent<engine::Button>();

  // A light disc behind the picture, like a medallion set in the card.
  engine::Image& medallion =
      ui::Icon("Medallion", card, SpriteShape::kCircle, {190, 190}, {{0.5f, 1}, {0, -24}},
               engine::WithAlpha(engine::colors::kWhite, 0.3f));
  // No picture shows yet, since AddPowerUpPictures hides them all; the card's Icon component has
  // to pick one. The 150 square sits centred in the 190 disc.
  button.Icon = &AddPowerUpPictures(medallion.transform(), kPictureSize, {});

  button.NameText = &ui::Label("NameText", card, "", {300, 110}, {{0.5f, 1}, {0, -222}},
                               {.fontSize = 46, .color = kCardText, .outlineWidth = 6});
  button.NameText->lineSpacing = 0.9f;
  engine::Image& band =
      ui::Card("Description", card, {304, 292}, {{0.5f, 0}, {0, 8}}, kDescriptionBand, 30);
  // Card gives every face an outline and a shadow. Both are removed so that the band reads as part
  // of this card, and it ignores touches so that a tap on the description reaches the card's
  // button.
  band.outlineWidth = 0;
  band.shadowColor = engine::colors::kClear;
  band.raycastTarget = false;
  button.DescriptionText = &ui::Label("DescriptionText", band.transform(), "", {296, 286}, {},
                                      {.fontSize = 44, .color = kCardText, .outlineWidth = 4});
  button.DescriptionText->lineSpacing = 0.85f;
  return button;
}

// Shown where a taken card stood: an empty slot with a tick.
engine::GameObject& AddBlankCard(engine::Transform& row, int slot) {
  // This must stay the same formula as in AddCard, or the blank would not stand exactly where the
  // taken card stood.
  const float x = (static_cast<float>(slot) - 1) * kCardSpacing;
  engine::Image& blank =
      ui::Card("BlankCard" + std::to_string(slot), row, kCardSize, {{0.5f, 0.5f}, {x, 0}},
               engine::WithAlpha(palette::kInk, 0.35f), 44);
  blank.shadowColor = engine::colors::kClear;
  ui::Icon("Taken", blank.transform(), SpriteShape::kCheck, {140, 140}, {},
           engine::WithAlpha(engine::colors::kWhite, 0.6f));
  blank.gameObject().SetActive(false);
  return blank.gameObject();
}

// Returns the bar's transform and, on the way, sets the screen's AdImage. The badge is a child of
// the bar, so it moves along with it. It is not hidden here and stays visible until its object is
// switched off.
engine::Transform& AddTitleBar(PowerUpUI& screen, engine::Transform& parent) {
  engine::Image& bar =
      ui::Card("Bar", parent, {860, 150}, {{0.5f, 0.5f}, {0, kTitleHeight}}, palette::kOrange, 75);
  ui::Label("Title", bar.transform(), "CHOOSE A POWER-UP", {800, 130}, {},
            {.fontSize = 66, .outlineWidth = 7})
      .wrap = false;

  // The advert badge rocks on the bar's corner while every card costs an advert.
  engine::Image& badge =
      ui::Card("AdImage", bar.transform(), {190, 100}, {{1, 1}, {24, 84}}, palette::kPurple, 50);
  badge.raycastTarget = false;
  // The triangle points up by default; turning it by -90 degrees makes it point right, as a play
  // sign.
  ui::Icon("Play", badge.transform(), SpriteShape::kTriangle, {44, 44}, {{0, 0.5f}, {26, 0}},
           engine::colors::kWhite)
      .transform()
      .SetLocalEulerAngles({0, 0, -90});
  ui::Label("Caption", badge.transform(), "AD", {100, 80}, {{1, 0.5f}, {-18, 0}},
            {.fontSize = 52, .outlineWidth = 5});
  screen.AdImage = &badge.gameObject();
  return bar.transform();
}

// The hint lies between the title and the cards. Its centre is at 400 - 230 = 170 and it covers 60
// to 280, while the title bar ends at 325 and the cards begin at -120.
engine::GameObject& AddHint(engine::Transform& parent) {
  engine::RectTransform& hint =
      ui::Element("TutorialPanel", parent, {980, 220}, {{0.5f, 0.5f}, {0, kTitleHeight - 230}});
  ui::Label("Hint", hint.transform(), "PICK A FREE POWER-UP!", {980, 110}, {{0.5f, 1}, {0, 0}},
            {.fontSize = 68, .color = palette::kYellow, .outlineWidth = 8});
  ui::Label("More", hint.transform(), "IT LASTS FOR THE WHOLE CHAPTER", {980, 70},
            {{0.5f, 0}, {0, 14}}, {.fontSize = 46, .outlineWidth = 5});
  hint.gameObject().SetActive(false);
  return hint.gameObject();
}

}  // namespace

// Serves both the HUD strip and the lose screen. No position is given, because in both places a
// layout group on `strip` arranges the badges; under a plain parent they would all lie on one
// spot.
CurrentPowerUpIcon& BuildHeldPowerUpIcon(engine::Transform& strip, PowerUpTypes type) {
  engine::Image& badge =
      ui::Card(std::string(EnumName(type)), strip, {118, 118}, {}, palette::kCardLight, 59);
  badge.raycastTarget = false;
  auto& icon = badge.gameObject().AddComponent<CurrentPowerUpIcon>();
  icon.Type = type;
  icon.Icon = &AddPowerUpPictures(badge.transform(), 92, {});
  icon.CountText = &ui::Label("CountText", badge.transform(), "", {90, 56}, {{1, 0}, {16, -14}},
                              {.fontSize = 46, .color = palette::kYellow, .outlineWidth = 6});
  // The count and the badge have separate switches. Activating the badge alone shows the picture
  // without a number, so the count must be turned on as well when it is wanted.
  icon.CountText->gameObject().SetActive(false);
  badge.gameObject().SetActive(false);
  return icon;
}

PowerUpUI& BuildPowerUpScreen(engine::Transform& parent) {
  engine::RectTransform& area = ui::StretchedElement("PowerUpUI", parent);
  area.gameObject().AddComponent<engine::CanvasGroup>();
  auto& screen = area.gameObject().AddComponent<PowerUpUI>();
  engine::Transform& root = area.transform();
  // A light shade that also keeps taps off the world: a relaunch in a room starts in the menu
  // state, where a tap on the open area would start play in the middle of the room.
  ui::Backdrop(root, engine::WithAlpha(palette::kInk, 0.2f));

  // The hint and the bar are added after the backdrop so that they lie over the shade.
  screen.TutorialPanel = &AddHint(root);
  screen.Bar = &AddTitleBar(screen, root);
  engine::RectTransform& row =
      ui::Element("Cards", root, {3 * kCardSpacing, kCardSize.y}, {{0.5f, 0.5f}, {0, kRowHeight}});
  // The blanks go in before the cards, so a live card comes later in the row than the blank in its
  // slot. Both lists are filled in slot order, so the same index means the same place in each.
  for (int slot = 0; slot < kCardSlots; ++slot) {
    screen.BlankButtons.emplace_back(&AddBlankCard(row.transform(), slot));
  }
  for (int slot = 0; slot < kCardSlots; ++slot) {
    screen.PowerUpButtons.emplace_back(&AddCard(row.transform(), slot));
  }
  // The caption comes from PowerUpUI, which keeps the builder and the behaviour on the same
  // wording. The button's centre is at -860, so its top edge at -785 leaves 25 below the cards,
  // which end at -760.
  screen.ContinueButton =
      &ui::PushButton("ContinueButton", root, PowerUpUI::kNoThanks, {520, 150},
                      {{0.5f, 0.5f}, {0, kRowHeight - 420}}, palette::kTeal, 56);
  screen.ContinueButton->gameObject().SetActive(false);
  // Switched off last, once every part is in place; the button above has its own switch and stays
  // hidden when the area is shown.
  area.gameObject().SetActive(false);
  return screen;
}

CurrentPowerUpUI& BuildPowerUpStrip(engine::Transform& parent, const ui::Place& place) {
  engine::RectTransform& strip = ui::Element("CurrentPowerUpUI", parent, {1000, 130}, place);
  // Badges line up from the left. Seven need 7 * 118 + 6 * 14 = 910 of the strip's 1000, while
  // eight would need 1042.
  auto& layout = strip.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 14;
  layout.childAlignment = {engine::HorizontalAlign::Left, engine::VerticalAlign::Middle};
  auto& held = strip.gameObject().AddComponent<CurrentPowerUpUI>();
  // One badge per enum value, in order, so the type's value is also its index in the list.
  for (int type = 0; type < EnumCount<PowerUpTypes>(); ++type) {
    held.CurrentPowerUpIcons.emplace_back(
        &BuildHeldPowerUpIcon(strip.transform(), static_cast<PowerUpTypes>(type)));
  }
  return held;
}

}  // namespace game
