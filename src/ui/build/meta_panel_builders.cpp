// The screens reached from the menu: their frames, titles and ways out.
// Their rows and lists are filled by their own behaviour.
#include <string>

#include "platform/ui/input_field.h"
#include "progression/ticket_refresh_controller.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_missions.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// Both screens share this count, and their cards are sized for it. A fourth mission row would hang
// at -200 - 3 * 300 = -1100 and end at -1370, below the bottom of the 1300-high card.
constexpr int kListRows = 3;

// A row of a list card, `index` from the top.
engine::Image& AddRow(engine::Transform& card, int index, float top, float height) {
  // The step is the row's own height plus a gap of 30, so rows stay apart whatever height is
  // passed. With a top of -200 and a height of 270 they hang at -200, -500 and -800 from the
  // card's top edge.
  engine::Image& row =
      ui::Card("Row" + std::to_string(index), card, {840, height},
               {{0.5f, 1}, {0, top - index * (height + 30)}}, palette::kCardLight, 44);
  // The row's face takes no touches itself; the buttons placed on it are targets of their own.
  row.raycastTarget = false;
  return row;
}

}  // namespace

// Creates the objects and hands their addresses to the panel and row components, which fill in the
// texts left blank here. The objects live in the tree under `root`, so a field set here is good
// only as long as that object exists.
void BuildMissionsPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelMissions", root, sort_order::kMetaScreen);
  auto& panel = canvas.gameObject().AddComponent<UIPanelMissions>();
  // Popup returns its parts by value, but `card` inside them is a reference, so the transform
  // outlives the temporary.
  engine::Transform& card =
      ui::Popup(canvas.transform(), {960, 1300}, "MISSIONS", {.ribbon = palette::kTeal})
          .card.transform();
  panel.TimerText =
      &ui::Label("TimerText", card, "", {860, 80}, {{0.5f, 1}, {0, -100}}, {.fontSize = 46});
  for (int index = 0; index < kListRows; ++index) {
    engine::Transform& row = AddRow(card, index, -200, 270).transform();
    auto& mission = row.gameObject().AddComponent<MissionUI>();
    mission.DescText = &ui::Label("DescText", row, "", {560, 90}, {{0, 1}, {36, -24}},
                                  {.fontSize = 44, .align = engine::HorizontalAlign::Left});
    // Bar returns the coloured fill, not the track around it. The fill starts at zero so that a
    // row shows no progress before its mission is known.
    engine::Image& fill = ui::Bar("Fill", row, {560, 54}, {{0, 0}, {36, 40}}, palette::kGreen);
    fill.fillAmount = 0;
    mission.Fill = &fill;
    // The count is a child of the fill but has the size of the whole bar, so its text is laid out
    // over the full 560 whatever the fill amount.
    mission.ProgressCountText =
        &ui::Label("ProgressCountText", fill.transform(), "", {560, 54}, {}, {.fontSize = 44});
    // Coin and amount share one holder, so switching CurrencyPanel shows or hides them together.
    engine::Transform& reward =
        ui::Element("CurrencyPanel", row, {220, 90}, {{1, 1}, {-24, -16}}).transform();
    ui::Icon("Coin", reward, SpriteShape::kCoin, {80, 80}, {{0, 0.5f}, {0, 0}}, palette::kYellow);
    mission.CurrencyEarned =
        &ui::Label("RewardText", reward, "", {130, 80}, {{1, 0.5f}, {0, 0}}, {.fontSize = 48});
    mission.CurrencyPanel = &reward.gameObject();
    engine::Image& tick = ui::Icon("CheckImage", row, SpriteShape::kCheck, {100, 100},
                                   {{1, 0.5f}, {-90, 0}}, palette::kGreen);
    // The tick and the claim button occupy the same right-hand part of the row, so both start
    // hidden and showing one calls for the other to be off.
    tick.gameObject().SetActive(false);
    mission.CheckImage = &tick.gameObject();
    mission.ClaimButton = &ui::PushButton("ClaimButton", row, "CLAIM", {240, 144},
                                          {{1, 0}, {-24, 16}}, palette::kGreen, 50);
    mission.ClaimButton->gameObject().SetActive(false);
    // Rows enter the list from the top down, so an index in MissionListItem is also the row's
    // place on the card.
    panel.MissionListItem.push_back(&mission);
  }
  panel.CloseButtons.push_back(&ui::CloseButton(card));
  panel.RefreshButton = &ui::PushButton("RefreshButton", card, "NEW MISSIONS", {560, 150},
                                        {{0.5f, 0}, {0, 40}}, palette::kPurple, 54);
}

// Works like the missions screen, with a name field and a ticket line above the opponents. The
// menu has to be built under the same `root` beforehand, because the last step attaches a marker
// to it.
void BuildDuelsPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelDuels", root, sort_order::kMetaScreen);
  // The controller sits on the same object as the panel; no pointer between the two is set here.
  canvas.gameObject().AddComponent<TicketRefreshController>();
  auto& panel = canvas.gameObject().AddComponent<UIPanelDuels>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {960, 1400}, "DUELS", {.ribbon = palette::kRed})
          .card.transform();

  engine::Image& nameBox = ui::Card("PlayerNameInput", card, {520, 110}, {{0, 1}, {50, -110}},
                                    engine::colors::kWhite, 30);
  auto& input = nameBox.gameObject().AddComponent<engine::InputField>();
  // The limit comes from the panel class, so the field and the panel's own code work to the same
  // name length.
  input.characterLimit = UIPanelDuels::kMaxNameLength;
  // The box is white, so the text is dark ink without an outline, unlike the labels on coloured
  // cards.
  input.textComponent = &ui::Label("Text", nameBox.transform(), "", {480, 100}, {},
                                   {.fontSize = 52, .outlineWidth = 0});
  input.textComponent->color = palette::kInk;
  panel.PlayerNameInput = &input;
  panel.WinsText = &ui::Label("WinsText", card, "", {260, 150}, {{1, 1}, {-50, -90}},
                              {.fontSize = 52, .color = palette::kYellow});

  // The radius of 50 is half the height, which gives round ends. The parts fill the width exactly:
  // the count runs from 110 to 240, and the timer, 260 wide and 20 from the right edge, begins at
  // 520 - 280 = 240. Widening either makes them overlap.
  engine::Image& tickets = ui::Card("Tickets", card, {520, 100}, {{0, 1}, {50, -250}},
                                    engine::WithAlpha(palette::kInk, 0.6f), 50);
  ui::Icon("Ticket", tickets.transform(), SpriteShape::kRoundedSquare, {70, 54},
           {{0, 0.5f}, {24, 0}}, palette::kOrange);
  panel.TicketsText = &ui::Label("TicketsText", tickets.transform(), "", {130, 90},
                                 {{0, 0.5f}, {110, 0}}, {.fontSize = 50});
  panel.TimerText = &ui::Label("TimerText", tickets.transform(), "", {260, 90},
                               {{1, 0.5f}, {-20, 0}}, {.fontSize = 46});

  for (int index = 0; index < kListRows; ++index) {
    // Rows of 230 step by 260, so they hang at -400, -660 and -920, clear of the ticket line that
    // ends at -350.
    engine::Transform& row = AddRow(card, index, -400, 230).transform();
    auto& opponent = row.gameObject().AddComponent<DuelChallengeButton>();
    // One line: a name wrapped would leave its last digits alone beneath it.
    opponent.NameText = &ui::Label("NameText", row, "", {480, 80}, {{0, 1}, {36, -30}},
                                   {.fontSize = 46, .align = engine::HorizontalAlign::Left});
    opponent.NameText->wrap = false;
    opponent.StatsText = &ui::Label("StatsText", row, "", {480, 110}, {{0, 0}, {36, 20}},
                                    {.fontSize = 44, .align = engine::HorizontalAlign::Left});
    opponent.Button = &ui::PushButton("ChallengeButton", row, "FIGHT", {250, 150},
                                      {{1, 0.5f}, {-30, 0}}, palette::kOrange, 54);
    panel.ChallengeButtons.push_back(&opponent);
  }
  panel.CloseButtons.push_back(&ui::CloseButton(card));
  // This looks for the menu's duels button, so BuildMenuPanel must run before this function.
  AddTicketMarker(panel, root);
}

}  // namespace game
