#include <string_view>

#include "progression/upgrade_button.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

constexpr float kSideButtonSize = 190;

// A square shortcut at the side of the screen: an icon, and its name beneath.
engine::Button& AddSideButton(engine::Transform& screen, std::string_view name,
                              std::string_view caption, SpriteShape icon, engine::Color color,
                              ui::Place place) {
  engine::Button& button =
      ui::PushButton(std::string(name), screen, "", glm::vec2(kSideButtonSize), place, color);
  button.gameObject().GetComponent<engine::Image>()->cornerRadius = 48;
  ui::Icon("Icon", button.transform(), icon, {110, 110}, {}, engine::colors::kWhite);
  ui::Label("Caption", button.transform(), caption, {280, 60}, {{0.5f, 0}, {0, -66}},
            {.fontSize = 42});
  return button;
}

struct UpgradeLook {
  UpgradeType type;
  std::string_view name;
  std::string_view label;
  SpriteShape icon;
  engine::Color color;
  engine::Color iconColor = engine::colors::kWhite;
};

const engine::Color kCantAffordGrey = engine::ColorFromRgb(0x8a8fa8);

// The pictures the button switches between as the player's balance changes.
void AddFaces(UpgradeButton& button) {
  const engine::Sprite pill = engine::Sprite::Shape(SpriteShape::kNone);
  button.AffordSprite = {pill, palette::kGreen};
  button.CantAffordSprite = {pill, kCantAffordGrey};
  button.RVSprite = {pill, palette::kPurple};
  button.RVIcon = {engine::Sprite::Shape(SpriteShape::kChevron), engine::colors::kWhite};
  button.CashSprite = {engine::Sprite::Shape(SpriteShape::kCoin), palette::kYellow};
}

// One upgrade track: its name and value above the pay button, and a marker that bounces on the
// corner while the next level can be had.
void AddUpgradeButton(engine::Transform& row, const UpgradeLook& look, float x) {
  engine::Button& card = ui::PushButton(std::string(look.name), row, "", {300, 330},
                                        {{0.5f, 0.5f}, {x, 0}}, look.color);
  card.gameObject().GetComponent<engine::Image>()->cornerRadius = 56;
  engine::Transform& face = card.transform();
  auto& button = card.gameObject().AddComponent<UpgradeButton>();
  button.Type = look.type;
  button.PurchaseButton = &card;
  AddFaces(button);

  ui::Icon("Icon", face, look.icon, {96, 96}, {{0.5f, 1}, {0, -26}}, look.iconColor);
  ui::Label("Name", face, look.label, {280, 50}, {{0.5f, 0.5f}, {0, 26}},
            {.fontSize = 38, .outlineWidth = 5});
  button.ValueText = &ui::Label("ValueText", face, "", {280, 70}, {{0.5f, 0.5f}, {0, -40}},
                                {.fontSize = 62, .color = palette::kYellow, .outlineWidth = 7});

  engine::Image& price =
      ui::Card("CashButton", face, {250, 84}, {{0.5f, 0}, {0, 20}}, palette::kGreen, 42);
  price.raycastTarget = false;
  button.CashButton = &price;
  button.CashIcon = &ui::Icon("CashIcon", price.transform(), SpriteShape::kCoin, {56, 56},
                              {{0, 0.5f}, {16, 0}}, palette::kYellow);
  button.CostText = &ui::Label("CostText", price.transform(), "", {160, 74}, {{1, 0.5f}, {-14, 0}},
                               {.fontSize = 46, .outlineWidth = 6});
  button.CostText->wrap = false;

  engine::Image& marker =
      ui::Card("AffordBounceImage", face, {76, 76}, {{1, 1}, {16, 16}}, palette::kRed, 38);
  marker.raycastTarget = false;
  ui::Label("Mark", marker.transform(), "!", {60, 70}, {}, {.fontSize = 54, .outlineWidth = 5});
  button.AffordBounceImage = &marker;
  marker.gameObject().SetActive(false);
}

engine::GameObject& AddUpgradePanel(engine::Transform& screen) {
  engine::RectTransform& row =
      ui::Element("UpgradePanel", screen, {1000, 330}, {{0.5f, 0}, {0, 150}});
  AddUpgradeButton(row.transform(),
                   {.type = UpgradeType::Damage,
                    .name = "DamageUpgrade",
                    .label = "DAMAGE",
                    .icon = SpriteShape::kStar,
                    .color = palette::kRed},
                   -330);
  AddUpgradeButton(row.transform(),
                   {.type = UpgradeType::Health,
                    .name = "HealthUpgrade",
                    .label = "HEALTH",
                    .icon = SpriteShape::kHeart,
                    .color = palette::kGreen},
                   0);
  AddUpgradeButton(row.transform(),
                   {.type = UpgradeType::Money,
                    .name = "MoneyUpgrade",
                    .label = "MONEY",
                    .icon = SpriteShape::kCoin,
                    .color = palette::kBlue,
                    .iconColor = palette::kYellow},
                   330);
  return row.gameObject();
}

// The duel's opening: the two names facing each other, hidden until a duel is entered.
void AddVsPlate(UIPanelMenu& panel, engine::Transform& screen) {
  engine::Image& plate = ui::Card("VsPanel", screen, {960, 220}, {{0.5f, 0.5f}, {0, 380}},
                                  engine::WithAlpha(palette::kInk, 0.8f), 60);
  panel.PlayerNameText =
      &ui::Label("PlayerNameText", plate.transform(), "", {380, 120}, {{0, 0.5f}, {30, 0}},
                 {.fontSize = 64, .color = palette::kBlue});
  ui::Label("Vs", plate.transform(), "VS", {160, 160}, {},
            {.fontSize = 110, .color = palette::kYellow});
  panel.EnemyNameText = &ui::Label("EnemyNameText", plate.transform(), "", {380, 120},
                                   {{1, 0.5f}, {-30, 0}}, {.fontSize = 64, .color = palette::kRed});
  panel.VsPanel = &plate.gameObject();
  plate.gameObject().SetActive(false);
}

void AddTutorial(UIPanelMenu& panel, engine::Transform& screen) {
  engine::RectTransform& tutorial =
      ui::Element("TutorialPanel", screen, {900, 200}, {{0.5f, 0}, {0, 500}});
  ui::Label("Hint", tutorial.transform(), "UPGRADE YOUR FIGHTER!", {900, 110}, {{0.5f, 1}, {0, 0}},
            {.fontSize = 70, .color = palette::kYellow});
  engine::Image& arrow = ui::Icon("Arrow", tutorial.transform(), SpriteShape::kTriangle, {90, 80},
                                  {{0.5f, 0}, {0, 0}}, engine::colors::kWhite);
  arrow.transform().SetLocalEulerAngles({0, 0, 180});
  panel.TutorialPanel = &tutorial.gameObject();
  tutorial.gameObject().SetActive(false);
}

}  // namespace

void BuildMenuPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelMenu", root, sort_order::kMenu);
  engine::Transform& screen = canvas.transform();
  auto& panel = canvas.gameObject().AddComponent<UIPanelMenu>();
  panel.CanvasGroup = &canvas.gameObject().AddComponent<engine::CanvasGroup>();

  panel.WeaponsButton = &AddSideButton(screen, "WeaponsButton", "WEAPONS", SpriteShape::kDiamond,
                                       palette::kOrange, {{0, 0.5f}, {36, 330}});
  panel.MissionsButton = &AddSideButton(screen, "MissionsButton", "MISSIONS", SpriteShape::kCheck,
                                        palette::kTeal, {{0, 0.5f}, {36, 60}});
  panel.DuelsButton = &AddSideButton(screen, "DuelsButton", "DUELS", SpriteShape::kCross,
                                     palette::kRed, {{1, 0.5f}, {-36, 330}});
  panel.SuperWeaponButton = &AddSideButton(screen, "SuperWeaponButton", "SUPER", SpriteShape::kStar,
                                           palette::kPurple, {{1, 0.5f}, {-36, 60}});

  panel.UpgradePanel = &AddUpgradePanel(screen);
  panel.StartText = &ui::Label("StartText", screen, "TAP TO PLAY", {1000, 160},
                               {{0.5f, 0}, {0, 560}}, {.fontSize = 104, .outlineWidth = 9});
  panel.CountdownText =
      &ui::Label("CountdownText", screen, "3", {800, 320}, {},
                 {.fontSize = 260, .color = palette::kYellow, .outlineWidth = 14});
  panel.CountdownText->gameObject().SetActive(false);
  AddVsPlate(panel, screen);
  AddTutorial(panel, screen);
}

}  // namespace game
