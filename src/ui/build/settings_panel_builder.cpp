/*
 * Builds the settings screen: one tall card with two on/off switches, four choice buttons, a
 * privacy button, links, a password field and the ways out. BuildSettingsPanel creates the canvas
 * and its UIPanelSettings, then places the parts at fixed heights measured down from the card's
 * top edge. The row helpers return their button and leave it to the caller to store it in the
 * right field, while the switch helper also fills the panel's image and sprite tables. No tap
 * handling is attached here; the panel receives pointers to the controls and has to be given each
 * one.
 */
#include <string>
#include <string_view>

#include "ui/build/panel_builders.h"
#include "ui/social_media_links.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

const engine::Color kPlaceholderGrey = engine::ColorFromRgb(0x9aa0b4);

// One row: the switch's name on the left, its on/off button on the right.
engine::Button& AddSwitchRow(UIPanelSettings& panel, engine::Transform& card,
                             UIPanelSettings::Switch which, std::string_view name, SpriteShape icon,
                             float y) {
  // The name serves both as the visible text and as the stem of the object names, so rewording
  // "SOUND" also renames "SOUNDRow" and "SOUNDButton".
  engine::Image& row = ui::Card(std::string(name) + "Row", card, {780, 170}, {{0.5f, 1}, {0, y}},
                                palette::kCardLight, 50);
  row.raycastTarget = false;
  ui::Icon("Icon", row.transform(), icon, {90, 90}, {{0, 0.5f}, {36, 0}}, engine::colors::kWhite);
  ui::Label("Name", row.transform(), name, {400, 100}, {{0, 0.5f}, {150, 0}},
            {.fontSize = 58, .align = engine::HorizontalAlign::Left});
  // The button has no caption because an icon on it shows the state.
  engine::Button& button = ui::PushButton(std::string(name) + "Button", row.transform(), "",
                                          {190, 150}, {{1, 0.5f}, {-20, 0}}, palette::kGreen);
  engine::Image& state = ui::Icon("State", button.transform(), SpriteShape::kCheck, {70, 70}, {},
                                  engine::colors::kWhite);
  // The three tables share the index `which`, so a switch needs an entry in each. The icon starts
  // as the tick, the same shape as the "on" sprite, and may be wrong until the panel applies the
  // stored setting.
  panel.SwitchImages[which] = &state;
  panel.OnSprites[which] = engine::Sprite::Shape(SpriteShape::kCheck);
  panel.OffSprites[which] = engine::Sprite::Shape(SpriteShape::kCross);
  return button;
}

// One of the player's feel choices: its name on the left, on up to two lines, and a fingertip
// sized button on the right whose label shows the choice.
engine::Button& AddChoiceRow(engine::Transform& card, std::string_view name, float y) {
  engine::Image& row = ui::Card(std::string(name) + "Row", card, {780, 170}, {{0.5f, 1}, {0, y}},
                                palette::kCardLight, 50);
  row.raycastTarget = false;
  // The text area ends at 36 + 480 = 516 and the button begins at 780 - 5 - 230 = 545, so a long
  // name has to wrap within its own space and cannot run under the button.
  ui::Label("Name", row.transform(), name, {480, 160}, {{0, 0.5f}, {36, 0}},
            {.fontSize = 50, .align = engine::HorizontalAlign::Left});
  return ui::PushButton(std::string(name) + "Button", row.transform(), "-", {230, 160},
                        {{1, 0.5f}, {-5, 0}}, palette::kBlue, 56);
}

// The publisher's pages, one round button each, in the order of SocialMediaLinks::Links.
void AddLinks(engine::Transform& card, float y) {
  // Icons, colours and the loop's 5 go together: adding a link means extending both arrays and the
  // count, or the loop would miss it or read past the end.
  constexpr SpriteShape kIcons[] = {SpriteShape::kChevron, SpriteShape::kRing,
                                    SpriteShape::kRoundedSquare, SpriteShape::kTriangle,
                                    SpriteShape::kCircle};
  const engine::Color kColors[] = {palette::kBlue, palette::kPurple, palette::kTeal, palette::kRed,
                                   palette::kOrange};
  // Buttons 144 wide at this pitch stand 21 apart.
  constexpr float kPitch = 165;
  engine::RectTransform& row =
      ui::Element("SocialMediaLinks", card, {800, 144}, {{0.5f, 1}, {0, y}});
  auto& links = row.gameObject().AddComponent<SocialMediaLinks>();
  for (int i = 0; i < 5; ++i) {
    // Subtracting 2 centres the five buttons: they sit at -330, -165, 0, 165 and 330. A different
    // count needs a different middle.
    links.Buttons.push_back(&ui::RoundButton("LinkButton" + std::to_string(i), row.transform(),
                                             kIcons[i], 144, {{0.5f, 0.5f}, {(i - 2) * kPitch, 0}},
                                             kColors[i]));
  }
}

// Hidden until the debug button has been tapped often enough; it shows dots, never the text.
engine::InputField& AddPasswordField(engine::Transform& card, float y) {
  engine::Image& box =
      ui::Card("PasswordInput", card, {600, 100}, {{0.5f, 1}, {0, y}}, engine::colors::kWhite, 30);
  auto& field = box.gameObject().AddComponent<engine::InputField>();
  // The password type is what makes the field mask its text; the label below is an ordinary one.
  field.contentType = engine::InputField::ContentType::kPassword;
  field.characterLimit = 32;
  field.textComponent =
      &ui::Label("Text", box.transform(), "", {560, 90}, {}, {.fontSize = 50, .outlineWidth = 0});
  field.textComponent->color = palette::kInk;
  // The placeholder is a second label over the same area as the text, in grey so that it is not
  // taken for input.
  field.placeholder = &ui::Label("Placeholder", box.transform(), "PASSWORD", {560, 90}, {},
                                 {.fontSize = 44, .color = kPlaceholderGrey, .outlineWidth = 0});
  return field;
}

}  // namespace

// Order matters for the overlap with other screens: at kSettings the canvas lies over the end
// screens and popups, and only the debug layers and the simulated notch are higher.
void BuildSettingsPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelSettings", root, sort_order::kSettings);
  auto& panel = canvas.gameObject().AddComponent<UIPanelSettings>();
  // A centred card clears the notch on every shape and fits the shortest screen whole; the
  // dimming covers the whole screen.
  engine::Image& card = ui::Popup(canvas.transform(), {900, 1780}, "SETTINGS").card;
  engine::Transform& face = card.transform();
  panel.SoundButton =
      &AddSwitchRow(panel, face, UIPanelSettings::kSound, "SOUND", SpriteShape::kTriangle, -130);
  panel.VibrateButton = &AddSwitchRow(panel, face, UIPanelSettings::kVibrate, "VIBRATION",
                                      SpriteShape::kDiamond, -320);
  // Choice rows are 170 high, so this leaves 10 between them: they hang at -510, -690, -870 and
  // -1050, and the last ends at -1220. The two switch rows above step by 190.
  constexpr float kChoicePitch = 180;
  panel.ScreenShakeButton = &AddChoiceRow(face, "SCREEN SHAKE", -510);
  panel.HapticsButton = &AddChoiceRow(face, "HAPTICS", -510 - kChoicePitch);
  panel.ReducedMotionButton = &AddChoiceRow(face, "REDUCED MOTION", -510 - 2 * kChoicePitch);
  panel.ColourBlindPaletteButton =
      &AddChoiceRow(face, "COLOUR-BLIND PALETTE", -510 - 3 * kChoicePitch);
  panel.GDPRButton = &ui::PushButton("GDPRButton", face, "PRIVACY CHOICES", {600, 144},
                                     {{0.5f, 1}, {0, -1250}}, palette::kPurple, 50);
  // Starts hidden, so the privacy choices can be reached only after something activates this
  // button.
  panel.GDPRButton->gameObject().SetActive(false);
  AddLinks(face, -1375);
  panel.PasswordInput = &AddPasswordField(face, -1505);
  // The corner button and OK go into the same list, so the panel treats both simply as ways to
  // close, and OK confirms nothing extra.
  panel.CloseButtons.push_back(&ui::CloseButton(face));
  panel.CloseButtons.push_back(&ui::PushButton("OkButton", face, "OK", {360, 150},
                                               {{0.5f, 0}, {0, 40}}, palette::kGreen, 66));
  // Looks like the version line; only its taps count.
  engine::Button& debug = ui::PushButton("DebugButton", face, "", {170, 144}, {{0, 0}, {30, 30}},
                                         engine::colors::kClear);
  // The text is a fixed literal that does not follow the build's version. It is a child of the
  // button, which is itself fully transparent, so the label is all that can be seen.
  ui::Label("Version", debug.transform(), "V1.0", {160, 80}, {},
            {.fontSize = 44, .color = kPlaceholderGrey});
  panel.DebugButton = &debug;
}

}  // namespace game
