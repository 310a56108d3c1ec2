#include <string>
#include <string_view>

#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_settings.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// One row: the switch's name on the left, its on/off button on the right.
engine::Button& AddSwitchRow(UIPanelSettings& panel, engine::Transform& card,
                             UIPanelSettings::Switch which, std::string_view name, SpriteShape icon,
                             float y) {
  engine::Image& row = ui::Card(std::string(name) + "Row", card, {780, 170}, {{0.5f, 1}, {0, y}},
                                palette::kCardLight, 50);
  row.raycastTarget = false;
  ui::Icon("Icon", row.transform(), icon, {90, 90}, {{0, 0.5f}, {36, 0}}, engine::colors::kWhite);
  ui::Label("Name", row.transform(), name, {400, 100}, {{0, 0.5f}, {150, 0}},
            {.fontSize = 58, .align = engine::HorizontalAlign::Left});
  engine::Button& button = ui::PushButton(std::string(name) + "Button", row.transform(), "",
                                          {190, 110}, {{1, 0.5f}, {-30, 0}}, palette::kGreen);
  engine::Image& state = ui::Icon("State", button.transform(), SpriteShape::kCheck, {70, 70}, {},
                                  engine::colors::kWhite);
  panel.SwitchImages[which] = &state;
  panel.OnSprites[which] = engine::Sprite::Shape(SpriteShape::kCheck);
  panel.OffSprites[which] = engine::Sprite::Shape(SpriteShape::kCross);
  return button;
}

}  // namespace

void BuildSettingsPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelSettings", root, sort_order::kSettings);
  auto& panel = canvas.gameObject().AddComponent<UIPanelSettings>();
  engine::Image& card = ui::Popup(canvas.transform(), {900, 820}, "SETTINGS").card;
  panel.SoundButton = &AddSwitchRow(panel, card.transform(), UIPanelSettings::kSound, "SOUND",
                                    SpriteShape::kTriangle, -130);
  panel.VibrateButton = &AddSwitchRow(panel, card.transform(), UIPanelSettings::kVibrate,
                                      "VIBRATION", SpriteShape::kDiamond, -330);
  panel.CloseButtons.push_back(&ui::CloseButton(card.transform()));
  panel.CloseButtons.push_back(&ui::PushButton("OkButton", card.transform(), "OK", {360, 130},
                                               {{0.5f, 0}, {0, 60}}, palette::kGreen, 66));
}

}  // namespace game
