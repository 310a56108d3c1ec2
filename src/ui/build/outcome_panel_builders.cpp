// The two end screens, after a win and after a loss.
#include "data/enum_names.h"
#include "flow/level_tracker_ui.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/slider.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_lose.h"
#include "ui/ui_panel_win.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// Turns a plain bar into a slider used purely as a display. Bar returns the fill, so the slider
// component goes on the fill's parent, the track, and is told which rectangle to resize. This
// relies on the fill being a direct child of the track; a layer between them would put the slider
// on the wrong object.
engine::Slider& AddUnlockSlider(engine::Transform& parent) {
  engine::Image& fill =
      ui::Bar("UnlockSlider", parent, {700, 64}, {{0.5f, 0.5f}, {0, -20}}, palette::kYellow);
  engine::Transform& track = *fill.transform().parent();
  auto& slider = track.gameObject().AddComponent<engine::Slider>();
  // The bar shows progress and must not be dragged by the player.
  slider.interactable = false;
  slider.fillRect = fill.gameObject().GetComponent<engine::RectTransform>();
  return slider;
}

// The weapon-unlock bar and its advert offer.
void AddUnlockPanel(UIPanelWin& panel, engine::Transform& card) {
  engine::RectTransform& group =
      ui::Element("UnlockPanel", card, {860, 200}, {{0.5f, 1}, {0, -150}});
  ui::Label("UnlockTitle", group.transform(), "NEW WEAPON", {700, 70}, {{0.5f, 1}, {0, 0}},
            {.fontSize = 52});
  panel.UnlockSlider = &AddUnlockSlider(group.transform());
  // The label is parented through panel.UnlockSlider, so the slider has to be assigned first. It
  // hangs on the track and not on the fill, and so keeps its place while the fill changes size.
  panel.UnlockPercentText = &ui::Label("UnlockPercentText", panel.UnlockSlider->transform(), "0%",
                                       {300, 64}, {}, {.fontSize = 46});
  panel.UnlockPanel = &group.transform();
  // The advert button is a child of the card, not of UnlockPanel. Hiding the unlock group
  // therefore leaves the button showing, and it has to be switched separately.
  panel.WeaponRVButton = &ui::PushButton("WeaponRVButton", card, "+50%", {320, 144},
                                         {{0.5f, 1}, {0, -360}}, palette::kPurple, 54);
}

// Adds the combo line, the earned amount and the advert button that offers a multiple of it. Only
// the middle part belongs to CurrencyPanel; the combo line and the button are children of the card
// and are switched on their own.
void AddCurrencyPanel(UIPanelWin& panel, engine::Transform& card) {
  panel.HitComboText = &ui::Label("HitComboText", card, "", {860, 70}, {{0.5f, 0.5f}, {0, -20}},
                                  {.fontSize = 50, .color = palette::kYellow});
  engine::Image& group = ui::Card("CurrencyPanel", card, {760, 130}, {{0.5f, 0.5f}, {0, -130}},
                                  engine::WithAlpha(palette::kInk, 0.6f), 65);
  ui::Icon("Coin", group.transform(), SpriteShape::kCoin, {100, 100}, {{0, 0.5f}, {24, 0}},
           palette::kYellow);
  panel.EarnedCurrenctText = &ui::Label("EarnedCurrenctText", group.transform(), "EARNED    +0",
                                        {600, 110}, {{1, 0.5f}, {-30, 0}}, {.fontSize = 62});
  panel.CurrencyPanel = &group.transform();

  // The button gets no caption of its own. Three parts are laid across it instead: the multiplier
  // at the left, a coin near the middle and the amount at the right.
  engine::Button& triple = ui::PushButton("CurrencyRVButton", card, "", {440, 130},
                                          {{0.5f, 0}, {0, 230}}, palette::kPurple);
  // The multiplier is fixed text that the panel gets no pointer to, so a change to the reward's
  // factor has to be repeated here.
  ui::Label("Times3", triple.transform(), "x3", {140, 110}, {{0, 0.5f}, {34, 0}},
            {.fontSize = 64, .color = palette::kYellow});
  ui::Icon("Coin", triple.transform(), SpriteShape::kCoin, {70, 70}, {{0.5f, 0.5f}, {-20, 0}},
           palette::kYellow);
  panel.RVCurrencyText = &ui::Label("RVCurrencyText", triple.transform(), "0", {180, 110},
                                    {{1, 0.5f}, {-30, 0}}, {.fontSize = 60});
  panel.CurrencyRVButton = &triple;
}

// The row of the run's power-ups: one hidden icon per type, shown as the screen counts them.
void AddPowerUpIcons(UIPanelLose& panel, engine::Transform& body) {
  engine::RectTransform& row =
      ui::Element("CurrentPowerUpPanel", body, {860, 120}, {{0.5f, 0.5f}, {0, -110}});
  // The layout group places the badges, which is why they are built without a position. Badges of
  // 118 with gaps of 16 need 6 * 118 + 5 * 16 = 788 for six, within the row's 860; seven would
  // need 922.
  auto& layout = row.gameObject().AddComponent<engine::HorizontalLayoutGroup>();
  layout.spacing = 16;
  layout.childAlignment = {engine::HorizontalAlign::Center, engine::VerticalAlign::Middle};
  // Casting the counter to the type requires enum values that run from 0 without gaps. The list
  // then has its badge for a type at the index equal to that type's value.
  for (int type = 0; type < EnumCount<PowerUpTypes>(); ++type) {
    panel.CurrentPowerUpIcons.emplace_back(
        &BuildHeldPowerUpIcon(row.transform(), static_cast<PowerUpTypes>(type)));
  }
  panel.CurrentPowerUpPanel = &row.gameObject();
}

}  // namespace

// Builds the popup first, since the unlock and currency helpers both need its card, and each of
// them fills its own share of the panel's fields. The NEXT button stands at the bottom, from 50 to
// 200, under the advert button that starts at 230.
void BuildWinPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelWin", root, sort_order::kOutcome);
  auto& panel = canvas.gameObject().AddComponent<UIPanelWin>();
  // The group sits on the canvas's object, above the shade and the card, so one component covers
  // the whole screen.
  panel.CanvasGroup = &canvas.gameObject().AddComponent<engine::CanvasGroup>();
  // The title is left blank for the panel to fill, and the ribbon is made taller to hold it.
  // PopupParts carries references, so the pointer to the title stays valid after this local is
  // gone.
  const ui::PopupParts popup =
      ui::Popup(canvas.transform(), {960, 1240}, "",
                {.ribbon = palette::kGreen, .ribbonHeight = 230, .titleSize = 80});
  engine::Image& card = popup.card;
  panel.LevelCompleteText = &popup.title;
  AddUnlockPanel(panel, card.transform());
  AddCurrencyPanel(panel, card.transform());
  panel.NextButton = &ui::PushButton("NextButton", card.transform(), "NEXT", {520, 150},
                                     {{0.5f, 0}, {0, 50}}, palette::kGreen, 76);
}

// Stacks the card from the top: chapter, level tracker, best record, held power-ups, then the two
// buttons. `markerCount` is passed on unchanged to the level tracker and fixes how many markers it
// gets.
void BuildLosePanel(engine::Transform& root, int markerCount) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelLose", root, sort_order::kOutcome);
  auto& panel = canvas.gameObject().AddComponent<UIPanelLose>();
  panel.CanvasGroup = &canvas.gameObject().AddComponent<engine::CanvasGroup>();
  const ui::PopupParts popup =
      ui::Popup(canvas.transform(), {960, 1160}, "DEFEATED", {.ribbon = palette::kRed});
  engine::Transform& body = popup.card.transform();
  panel.TitleText = &popup.title;

  panel.ChapterText =
      &ui::Label("ChapterText", body, "", {860, 100}, {{0.5f, 1}, {0, -110}}, {.fontSize = 76});
  panel.LevelTrackerUI = &BuildLevelTracker(body, markerCount, {{0.5f, 1}, {0, -230}});
  // The medal crowns the best line, which keeps the card's whole width to itself: even the
  // longest record reads on one line, its numbers never wrapped away from their words.
  engine::Image& medal = ui::Icon("BestMedal", body, SpriteShape::kStar, {90, 90},
                                  {{0.5f, 0.5f}, {0, 120}}, palette::kYellow);
  // The medal is kept as an object, apart from BestText, so it can be switched without touching
  // the line below it.
  panel.BestMedal = &medal.gameObject();
  panel.BestText = &ui::Label("BestText", body, "", {900, 90}, {{0.5f, 0.5f}, {0, 30}},
                              {.fontSize = 46, .color = palette::kYellow});
  panel.BestText->wrap = false;
  // The badges are centred 110 below the card's middle, between the best line at 30 above it and
  // REVIVE, whose top edge is 390 from the bottom.
  AddPowerUpIcons(panel, body);

  panel.ContinueButton = &ui::PushButton("ContinueButton", body, "REVIVE", {600, 160},
                                         {{0.5f, 0}, {0, 230}}, palette::kGreen, 78);
  // PushButton creates the caption inside the button, and ButtonLabel fetches it again so that the
  // panel can reword it. The button pointer is dereferenced here, so it must be set first.
  panel.ContinueText = &ui::ButtonLabel(*panel.ContinueButton);
  panel.RestartButton = &ui::PushButton("RestartButton", body, "RESTART", {440, 150},
                                        {{0.5f, 0}, {0, 50}}, palette::kBlue, 58);
  // CloseText is the caption of the restart button, not of a separate close button.
  panel.CloseText = &ui::ButtonLabel(*panel.RestartButton);
}

}  // namespace game
