/*
 * Builds two debug screens under the root it is given: a popup card with a state label and action
 * buttons, and a finger marker on a canvas of its own. Each builder makes the canvas, adds the
 * component that runs it, then creates the elements and stores pointers to them in that
 * component's fields. No click handlers are attached here, so the components have to work through
 * those fields.
 */
#include <string>

#include "ui/build/panel_builders.h"
#include "ui/debug_finger.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_debug.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

engine::Button& AddAction(engine::Transform& card, std::string name, std::string_view text,
                          ui::Place place, engine::Color color) {
  return ui::PushButton(std::move(name), card, text, {400, 144}, place, color, 46);
}

// The marker's two looks, up and down, each a picture the DebugFinger fills in.
engine::GameObject& AddLook(engine::Transform& marker, std::string name) {
  return ui::Icon(std::move(name), marker, SpriteShape::kNone, {90, 90}, {},
                  engine::WithAlpha(engine::colors::kWhite, 0.8f))
      .gameObject();
}

}  // namespace

void BuildDebugPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelDebug", root, sort_order::kDebug);
  auto& panel = canvas.gameObject().AddComponent<UIPanelDebug>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {960, 1320}, "DEBUG", {.ribbon = palette::kPurple})
          .card.transform();
  // Starts empty. It hangs 110 below the card's top and is 460 tall, so it ends at 570, 50 above
  // the first row of buttons at 620.
  panel.StateText = &ui::Label("StateText", card, "", {860, 460}, {{0.5f, 1}, {0, -110}},
                               {.fontSize = 44, .align = engine::HorizontalAlign::Left});
  panel.ResetButton =
      &AddAction(card, "ResetButton", "RESET RECORD", {{0, 1}, {50, -620}}, palette::kRed);
  panel.FingerButton =
      &AddAction(card, "FingerButton", "SHOW FINGER", {{1, 1}, {-50, -620}}, palette::kTeal);
  panel.UnlockWeaponsButton = &AddAction(card, "UnlockWeaponsButton", "ALL WEAPONS",
                                         {{0, 1}, {50, -760}}, palette::kOrange);
  panel.UnlockHatsButton =
      &AddAction(card, "UnlockHatsButton", "ALL HATS", {{1, 1}, {-50, -760}}, palette::kOrange);
  panel.PreviousChapterButton =
      &AddAction(card, "PreviousChapterButton", "CHAPTER -", {{0, 1}, {50, -900}}, palette::kBlue);
  panel.NextChapterButton =
      &AddAction(card, "NextChapterButton", "CHAPTER +", {{1, 1}, {-50, -900}}, palette::kBlue);
  // Both the corner button and OK go into one list. OK's top edge is at 1320 - 60 - 150 = 1110
  // from the card's top, clear of the last action row, which ends at 900 + 144 = 1044.
  panel.CloseButtons.push_back(&ui::CloseButton(card));
  panel.CloseButtons.push_back(&ui::PushButton("OkButton", card, "OK", {360, 150},
                                               {{0.5f, 0}, {0, 60}}, palette::kGreen, 66));
}

void BuildDebugFinger(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("DebugFinger", root, sort_order::kDebugFinger);
  canvas.SetEnabled(true);
  engine::RectTransform& marker = ui::Element("Finger", canvas.transform(), {90, 90}, {{0, 0}, {}});
  // Pivoted at its centre while anchored to the screen's bottom-left corner, so a position given
  // to the marker places its middle there, not its edge.
  marker.pivot = {0.5f, 0.5f};
  auto& press = marker.gameObject().AddComponent<FingerPressManager>();
  press.finger = &marker.gameObject();
  press.fingerUp = &AddLook(marker.transform(), "FingerUp");
  press.fingerDown = &AddLook(marker.transform(), "FingerDown");

  auto& debugFinger = canvas.gameObject().AddComponent<DebugFinger>();
  debugFinger.Finger = &marker.gameObject();
  using Look = engine::Sprite;
  // Each row is the pair of pictures for one style of finger. The looks made above have no shape
  // of their own, so these supply it.
  debugFinger.FingerSprites = {
      {Look::Shape(SpriteShape::kRing), Look::Shape(SpriteShape::kCircle)},       // hand
      {Look::Shape(SpriteShape::kDiamond), Look::Shape(SpriteShape::kTriangle)},  // pencil
  };
}

}  // namespace game
