/*
 * Builds the top bar on its own canvas and hands the panel component references to its parts.
 * Everything goes inside a safe-area transform, where the tree splits in two: the currency counter
 * stands directly on it, while the settings button, level tracker, best text and targets plate
 * share a group with a CanvasGroup of its own. The helpers in the unnamed namespace each put
 * together one cluster of elements for BuildTopPanel.
 */
#include "flow/level_tracker_ui.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_top.h"
#include "ui/ui_safe_area_rect.h"

namespace game {
namespace {

using engine::SpriteShape;
using ui::palette::kInk;

// The lined "menu" glyph of the settings button, from three rounded bars.
void AddMenuGlyph(engine::Transform& button) {
  // The bars sit at -19, 0 and 19; being 11 high, they leave gaps of 8. The corner radius of 5.5
  // is half that height, which makes the ends fully round.
  for (int bar = -1; bar <= 1; ++bar) {
    engine::Image& line = ui::Icon("Bar", button, SpriteShape::kNone, {56, 11},
                                   {{0.5f, 0.5f}, {0, bar * 19.0f}}, engine::colors::kWhite);
    line.cornerRadius = 5.5f;
  }
}

engine::Text& AddCurrencyCounter(engine::Transform& screen) {
  engine::Image& pill = ui::Card("Currency", screen, {260, 96}, {{1, 1}, {-24, -44}},
                                 engine::WithAlpha(kInk, 0.78f), 48);
  // The pill is decoration and must not catch the pointer.
  pill.raycastTarget = false;
  ui::Icon("Coin", pill.transform(), SpriteShape::kCoin, {104, 104}, {{0, 0.5f}, {-26, 0}},
           ui::palette::kYellow);
  return ui::Label("CurrencyText", pill.transform(), "0", {180, 90}, {{1, 0.5f}, {-24, 0}},
                   {.fontSize = 60, .align = engine::HorizontalAlign::Right});
}

void AddTargetsRemaining(UIPanelTop& panel, engine::Transform& group) {
  engine::Image& plate = ui::Card("TargetsRemaining", group, {210, 110}, {{0.5f, 1}, {0, -270}},
                                  engine::WithAlpha(kInk, 0.78f), 55);
  plate.raycastTarget = false;
  ui::Icon("Target", plate.transform(), SpriteShape::kRing, {70, 70}, {{0, 0.5f}, {22, 0}},
           ui::palette::kRed);
  // Measured to their left edges, the ring's centre is at 22 + 35 = 57 and the dot's at 44 + 13 =
  // 57. Moving or resizing one means adjusting the other.
  ui::Icon("Bullseye", plate.transform(), SpriteShape::kCircle, {26, 26}, {{0, 0.5f}, {44, 0}},
           ui::palette::kRed);
  panel.TargetsRemainingText = &ui::Label("TargetsRemainingText", plate.transform(), "0",
                                          {100, 100}, {{1, 0.5f}, {-18, 0}}, {.fontSize = 66});
  // The check shares the plate's right end with the count: their centres lie at -65 and -68 from
  // that edge, so the two overlap if shown together.
  engine::Image& check = ui::Icon("TargetsCheck", plate.transform(), SpriteShape::kCheck, {78, 78},
                                  {{1, 0.5f}, {-26, 0}}, ui::palette::kGreen);
  panel.TargetsCheck = &check.gameObject();
  panel.TargetsRemaining = &plate.gameObject();
}

}  // namespace

void BuildTopPanel(engine::Transform& root, int markerCount) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelTop", root, sort_order::kTop);
  engine::Transform& screen = AddSafeArea(canvas.transform(), true, false);
  auto& panel = canvas.gameObject().AddComponent<UIPanelTop>();
  // Parented to the safe area and not to GroupContent, so that hiding or fading the group leaves
  // the currency on screen.
  panel.CurrencyText = &AddCurrencyCounter(screen);

  engine::RectTransform& group = ui::StretchedElement("GroupContent", screen);
  panel.GroupContent = &group.gameObject().AddComponent<engine::CanvasGroup>();
  engine::Button& settings =
      ui::RoundButton("SettingsButton", group.transform(), SpriteShape::kNone, 144,
                      {{0, 1}, {30, -30}}, ui::palette::kBlue);
  AddMenuGlyph(settings.transform());
  panel.SettingsButton = &settings;
  panel.LevelTrackerUI = &BuildLevelTracker(group.transform(), markerCount, {{0.5f, 1}, {0, -60}});
  // Set small enough to stand between the menu's two columns of shortcuts.
  panel.BestText = &ui::Label("BestText", group.transform(), "", {940, 150}, {{0.5f, 1}, {0, -210}},
                              {.fontSize = 44, .color = ui::palette::kYellow});
  AddTargetsRemaining(panel, group.transform());
}

}  // namespace game
