#include <string_view>

#include "progression/upgrade_button.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_menu.h"
#include "ui/ui_safe_area_rect.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// The shortcuts stand in two columns in the sky above the fighters, under the top bar, so that
// neither the fighters nor the open floor below them is covered. Both rows and their captions
// end above the fighters' health bars as the camera frames a stage (about 650 units down).
constexpr float kSideButtonSize = 150;
constexpr float kSideButtonTop = -200;   // from the top edge, below the settings button
constexpr float kSideButtonPitch = 220;  // the button, its caption and a small gap
constexpr float kSideButtonMargin = 60;  // from the side edge, room for the captions

// The badge on the missions button and, inside it, the mark shown once after the missions were
// refreshed.
void AddMissionsBadge(UIPanelMenu& panel, engine::Button& missions) {
  engine::Image& badge =
      ui::Card("Badge", missions.transform(), {64, 64}, {{1, 1}, {14, 14}}, palette::kRed, 32);
  badge.raycastTarget = false;
  engine::Image& fresh = ui::Icon("NewMark", badge.transform(), SpriteShape::kStar, {34, 34},
                                  {{0, 1}, {-16, 16}}, palette::kYellow);
  ui::Label("Mark", badge.transform(), "!", {56, 64}, {}, {.fontSize = 46, .outlineWidth = 4});
  fresh.gameObject().SetActive(false);
  badge.gameObject().SetActive(false);
  panel.MissionsBadge = &badge.gameObject();
  panel.MissionsRefreshedMark = &fresh.gameObject();
}

// A square shortcut at the side of the screen: an icon, and its name beneath.
engine::Button& AddSideButton(engine::Transform& screen, std::string_view name,
                              std::string_view caption, SpriteShape icon, engine::Color color,
                              ui::Place place) {
  engine::Button& button =
      ui::PushButton(std::string(name), screen, "", glm::vec2(kSideButtonSize), place, color);
  button.gameObject().GetComponent<engine::Image>()->cornerRadius = 40;
  ui::Icon("Icon", button.transform(), icon, {86, 86}, {}, engine::colors::kWhite);
  ui::Label("Caption", button.transform(), caption, {260, 60}, {{0.5f, 0}, {0, -60}},
            {.fontSize = 44, .outlineWidth = 5});
  return button;
}

ui::Place SideSlot(float side, int row) {
  return {{side, 1},
          {side == 0 ? kSideButtonMargin : -kSideButtonMargin,
           kSideButtonTop - row * kSideButtonPitch}};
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
  engine::Button& card = ui::PushButton(std::string(look.name), row, "", {300, 300},
                                        {{0.5f, 0.5f}, {x, 0}}, look.color);
  card.gameObject().GetComponent<engine::Image>()->cornerRadius = 50;
  engine::Transform& face = card.transform();
  auto& button = card.gameObject().AddComponent<UpgradeButton>();
  button.Type = look.type;
  button.PurchaseButton = &card;
  AddFaces(button);

  ui::Icon("Icon", face, look.icon, {72, 72}, {{0.5f, 1}, {0, -14}}, look.iconColor);
  ui::Label("Name", face, look.label, {280, 54}, {{0.5f, 0.5f}, {0, 44}},
            {.fontSize = 44, .outlineWidth = 5});
  button.ValueText = &ui::Label("ValueText", face, "", {280, 62}, {{0.5f, 0.5f}, {0, -16}},
                                {.fontSize = 56, .color = palette::kYellow, .outlineWidth = 7});

  engine::Image& price =
      ui::Card("CashButton", face, {250, 80}, {{0.5f, 0}, {0, 14}}, palette::kGreen, 40);
  price.raycastTarget = false;
  button.CashButton = &price;
  button.CashIcon = &ui::Icon("CashIcon", price.transform(), SpriteShape::kCoin, {54, 54},
                              {{0, 0.5f}, {16, 0}}, palette::kYellow);
  button.CostText = &ui::Label("CostText", price.transform(), "", {160, 72}, {{1, 0.5f}, {-14, 0}},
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
      ui::Element("UpgradePanel", screen, {1000, 300}, {{0.5f, 0}, {0, 36}});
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
      ui::Element("TutorialPanel", screen, {1000, 220}, {{0.5f, 0}, {0, 350}});
  ui::Label("Hint", tutorial.transform(), "UPGRADE YOUR FIGHTER!", {1000, 100}, {{0.5f, 1}, {0, 0}},
            {.fontSize = 62, .color = palette::kYellow});
  // Turned about its foot, so it is raised by its height to point down at the upgrades.
  engine::Image& arrow = ui::Icon("Arrow", tutorial.transform(), SpriteShape::kTriangle, {90, 80},
                                  {{0.5f, 0}, {0, 80}}, engine::colors::kWhite);
  arrow.transform().SetLocalEulerAngles({0, 0, 180});
  panel.TutorialPanel = &tutorial.gameObject();
  tutorial.gameObject().SetActive(false);
}

}  // namespace

void BuildMenuPanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelMenu", root, sort_order::kMenu);
  engine::Transform& screen = AddSafeArea(canvas.transform(), true, true);
  auto& panel = canvas.gameObject().AddComponent<UIPanelMenu>();
  panel.CanvasGroup = &canvas.gameObject().AddComponent<engine::CanvasGroup>();

  panel.WeaponsButton = &AddSideButton(screen, "WeaponsButton", "WEAPONS", SpriteShape::kDiamond,
                                       palette::kOrange, SideSlot(0, 0));
  panel.MissionsButton = &AddSideButton(screen, "MissionsButton", "MISSIONS", SpriteShape::kCheck,
                                        palette::kTeal, SideSlot(0, 1));
  AddMissionsBadge(panel, *panel.MissionsButton);
  panel.DuelsButton = &AddSideButton(screen, "DuelsButton", "DUELS", SpriteShape::kCross,
                                     palette::kRed, SideSlot(1, 0));
  panel.SuperWeaponButton = &AddSideButton(screen, "SuperWeaponButton", "SUPER", SpriteShape::kStar,
                                           palette::kPurple, SideSlot(1, 1));

  panel.UpgradePanel = &AddUpgradePanel(screen);
  panel.StartText = &ui::Label("StartText", screen, "TAP TO PLAY", {1000, 160},
                               {{0.5f, 0}, {0, 560}}, {.fontSize = 104, .outlineWidth = 9});
  panel.CountdownText =
      &ui::Label("CountdownText", screen, "3", {800, 320}, {{0.5f, 0}, {0, 440}},
                 {.fontSize = 260, .color = palette::kYellow, .outlineWidth = 14});
  panel.CountdownText->gameObject().SetActive(false);
  AddVsPlate(panel, screen);
  AddTutorial(panel, screen);
}

}  // namespace game
