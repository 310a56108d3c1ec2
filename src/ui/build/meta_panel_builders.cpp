// The screens reached from the menu, and the duel offer: their frames, titles and ways out.
// Their rows and lists are filled by their own behaviour.
#include <string>

#include "platform/ui/input_field.h"
#include "progression/ticket_refresh_controller.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_duels.h"
#include "ui/ui_panel_missions.h"
#include "ui/ui_panel_pvp_popup.h"
#include "ui/ui_panel_weapon_unlock.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

constexpr int kListRows = 3;

// A row of a list card, `index` from the top.
engine::Image& AddRow(engine::Transform& card, int index, float top, float height) {
  engine::Image& row =
      ui::Card("Row" + std::to_string(index), card, {840, height},
               {{0.5f, 1}, {0, top - index * (height + 30)}}, palette::kCardLight, 44);
  row.raycastTarget = false;
  return row;
}

}  // namespace

void BuildMissionsPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelMissions", root, sort_order::kMetaScreen);
  auto& panel = canvas.gameObject().AddComponent<UIPanelMissions>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {960, 1300}, "MISSIONS", {.ribbon = palette::kTeal})
          .card.transform();
  panel.TimerText =
      &ui::Label("TimerText", card, "", {860, 80}, {{0.5f, 1}, {0, -100}}, {.fontSize = 46});
  for (int index = 0; index < kListRows; ++index) {
    engine::Transform& row = AddRow(card, index, -200, 250).transform();
    auto& mission = row.gameObject().AddComponent<MissionUI>();
    mission.DescText = &ui::Label("DescText", row, "", {560, 90}, {{0, 1}, {36, -24}},
                                  {.fontSize = 44, .align = engine::HorizontalAlign::Left});
    engine::Image& fill = ui::Bar("Fill", row, {560, 54}, {{0, 0}, {36, 40}}, palette::kGreen);
    fill.fillAmount = 0;
    mission.Fill = &fill;
    mission.ProgressCountText =
        &ui::Label("ProgressCountText", fill.transform(), "", {560, 54}, {}, {.fontSize = 38});
    engine::Transform& reward =
        ui::Element("CurrencyPanel", row, {220, 90}, {{1, 1}, {-24, -30}}).transform();
    ui::Icon("Coin", reward, SpriteShape::kCoin, {80, 80}, {{0, 0.5f}, {0, 0}}, palette::kYellow);
    mission.CurrencyEarned =
        &ui::Label("RewardText", reward, "", {130, 80}, {{1, 0.5f}, {0, 0}}, {.fontSize = 48});
    mission.CurrencyPanel = &reward.gameObject();
    engine::Image& tick = ui::Icon("CheckImage", row, SpriteShape::kCheck, {100, 100},
                                   {{1, 0.5f}, {-90, 0}}, palette::kGreen);
    tick.gameObject().SetActive(false);
    mission.CheckImage = &tick.gameObject();
    mission.ClaimButton = &ui::PushButton("ClaimButton", row, "CLAIM", {220, 100},
                                          {{1, 0}, {-24, 30}}, palette::kGreen, 48);
    mission.ClaimButton->gameObject().SetActive(false);
    panel.MissionListItem.push_back(&mission);
  }
  panel.CloseButtons.push_back(&ui::CloseButton(card));
  panel.RefreshButton = &ui::PushButton("RefreshButton", card, "NEW MISSIONS", {560, 130},
                                        {{0.5f, 0}, {0, 50}}, palette::kPurple, 54);
}

void BuildDuelsPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelDuels", root, sort_order::kMetaScreen);
  canvas.gameObject().AddComponent<TicketRefreshController>();
  auto& panel = canvas.gameObject().AddComponent<UIPanelDuels>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {960, 1400}, "DUELS", {.ribbon = palette::kRed})
          .card.transform();

  engine::Image& nameBox = ui::Card("PlayerNameInput", card, {520, 110}, {{0, 1}, {50, -110}},
                                    engine::colors::kWhite, 30);
  auto& input = nameBox.gameObject().AddComponent<engine::InputField>();
  input.characterLimit = UIPanelDuels::kMaxNameLength;
  input.textComponent = &ui::Label("Text", nameBox.transform(), "", {480, 100}, {},
                                   {.fontSize = 52, .outlineWidth = 0});
  input.textComponent->color = palette::kInk;
  panel.PlayerNameInput = &input;
  panel.WinsText = &ui::Label("WinsText", card, "", {260, 150}, {{1, 1}, {-50, -90}},
                              {.fontSize = 52, .color = palette::kYellow});

  engine::Image& tickets = ui::Card("Tickets", card, {520, 100}, {{0, 1}, {50, -250}},
                                    engine::WithAlpha(palette::kInk, 0.6f), 50);
  ui::Icon("Ticket", tickets.transform(), SpriteShape::kRoundedSquare, {70, 54},
           {{0, 0.5f}, {24, 0}}, palette::kOrange);
  panel.TicketsText = &ui::Label("TicketsText", tickets.transform(), "", {130, 90},
                                 {{0, 0.5f}, {110, 0}}, {.fontSize = 50});
  panel.TimerText = &ui::Label("TimerText", tickets.transform(), "", {260, 90},
                               {{1, 0.5f}, {-20, 0}}, {.fontSize = 40});

  for (int index = 0; index < kListRows; ++index) {
    engine::Transform& row = AddRow(card, index, -400, 230).transform();
    auto& opponent = row.gameObject().AddComponent<DuelChallengeButton>();
    opponent.NameText = &ui::Label("NameText", row, "", {480, 80}, {{0, 1}, {36, -30}},
                                   {.fontSize = 52, .align = engine::HorizontalAlign::Left});
    opponent.StatsText = &ui::Label("StatsText", row, "", {480, 110}, {{0, 0}, {36, 20}},
                                    {.fontSize = 40, .align = engine::HorizontalAlign::Left});
    opponent.Button = &ui::PushButton("ChallengeButton", row, "FIGHT", {250, 120},
                                      {{1, 0.5f}, {-30, 0}}, palette::kOrange, 54);
    panel.ChallengeButtons.push_back(&opponent);
  }
  panel.CloseButtons.push_back(&ui::CloseButton(card));
}

void BuildPvPPopupPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelPvPPopup", root, sort_order::kOffer);
  auto& panel = canvas.gameObject().AddComponent<UIPanelPvPPopup>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {900, 900}, "DUEL!", {.ribbon = palette::kRed})
          .card.transform();
  ui::Label("Challenge", card, "A CHALLENGER APPEARS", {820, 90}, {{0.5f, 1}, {0, -110}},
            {.fontSize = 52});
  panel.EnemyNameText = &ui::Label("EnemyNameText", card, "", {820, 130}, {{0.5f, 1}, {0, -220}},
                                   {.fontSize = 86, .color = palette::kRed});
  engine::Image& reward = ui::Card("Reward", card, {460, 130}, {{0.5f, 0.5f}, {0, -40}},
                                   engine::WithAlpha(palette::kInk, 0.6f), 65);
  ui::Icon("Coin", reward.transform(), SpriteShape::kCoin, {100, 100}, {{0, 0.5f}, {24, 0}},
           palette::kYellow);
  panel.RewardText = &ui::Label("RewardText", reward.transform(), "", {300, 110},
                                {{1, 0.5f}, {-30, 0}}, {.fontSize = 66});
  panel.AcceptButton = &ui::PushButton("AcceptButton", card, "FIGHT!", {500, 150},
                                       {{0.5f, 0}, {0, 70}}, palette::kGreen, 76);
  panel.CloseButton = &ui::CloseButton(card);
}

void BuildCustomizePanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelCustomize", root, sort_order::kMetaScreen);
  auto& panel = canvas.gameObject().AddComponent<UIPanelCustomize>();
  // A sheet over the lower part of the screen: the fighter stays in view above it.
  engine::Transform& sheet =
      ui::Card("Sheet", canvas.transform(), {1040, 1060}, {{0.5f, 0}, {0, 20}}, palette::kCard, 56)
          .transform();
  panel.WeaponButton = &ui::PushButton("WeaponButton", sheet, "WEAPONS", {420, 120},
                                       {{0.5f, 1}, {-220, 60}}, palette::kOrange, 56);
  panel.HatButton = &ui::PushButton("HatButton", sheet, "HATS", {420, 120}, {{0.5f, 1}, {220, 60}},
                                    palette::kTrack, 56);
  engine::Image& list = ui::Card("Viewport", sheet, {960, 880}, {{0.5f, 1}, {0, -110}},
                                 engine::WithAlpha(palette::kInk, 0.45f), 40);
  list.outlineWidth = 0;
  list.shadowColor = engine::colors::kClear;
  panel.BuyButton = &ui::PushButton("BuyButton", sheet, "RANDOM HAT", {520, 130},
                                    {{0.5f, 0}, {0, 40}}, palette::kGreen, 56);
  panel.BuyButton->gameObject().SetActive(false);
  panel.CloseButton = &ui::CloseButton(sheet);
}

void BuildWeaponUnlockPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelWeaponUnlock", root, sort_order::kOffer);
  canvas.gameObject().AddComponent<engine::CanvasGroup>();
  auto& panel = canvas.gameObject().AddComponent<UIPanelWeaponUnlock>();
  engine::Transform& card =
      ui::Popup(canvas.transform(), {980, 1000}, "NEW WEAPON!", {.ribbon = palette::kPurple})
          .card.transform();
  const struct {
    const char* name;
    const char* label;
    engine::Color color;
    float x;
  } offers[] = {{"CommonUnlockButton", "COMMON", palette::kBlue, -225},
                {"RareUnlockButton", "RARE", palette::kOrange, 225}};
  for (const auto& offer : offers) {
    engine::Image& face = ui::Card(offer.name, card, {400, 560}, {{0.5f, 0.5f}, {offer.x, 60}},
                                   palette::kCardLight, 44);
    ui::Label("Label", face.transform(), offer.label, {360, 80}, {{0.5f, 1}, {0, -24}},
              {.fontSize = 54, .color = palette::kYellow});
    ui::Icon("Icon", face.transform(), SpriteShape::kDiamond, {200, 200}, {{0.5f, 0.5f}, {0, 30}},
             offer.color);
    engine::Button& pay = ui::PushButton("PurchaseButton", face.transform(), "", {320, 110},
                                         {{0.5f, 0}, {0, 30}}, palette::kGreen);
    ui::Icon("CashIcon", pay.transform(), SpriteShape::kCoin, {70, 70}, {{0, 0.5f}, {24, 0}},
             palette::kYellow);
    ui::Label("CostText", pay.transform(), "", {200, 90}, {{1, 0.5f}, {-24, 0}}, {.fontSize = 52});
  }
  panel.ContinueButton = &ui::PushButton("ContinueButton", card, "CONTINUE", {480, 130},
                                         {{0.5f, 0}, {0, 50}}, palette::kBlue, 60);
}

}  // namespace game
