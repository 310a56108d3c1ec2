// The customisation panel: a sheet over the lower part of the screen with the two tabs on its
// top edge, the scrolling list of weapons or hats and the random hat's buy button; the colour
// switch beside the fighter, who stays in view above the sheet.
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/scroll_rect.h"
#include "progression/hat_customize_button.h"
#include "progression/weapon_customize_button.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_customize.h"
#include "ui/ui_panel_menu.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

constexpr glm::vec2 kSheetSize{1040, 900};
constexpr float kListMargin = 40;
constexpr float kListTop = 90;  // below the tabs
// Four columns take 4 * 200 + 3 * 20 = 860 of the viewport's 1040 - 2 * 40 = 960 width. A change
// to the cell, the spacing, the margin or the column count has to keep the row within that width.
constexpr float kCell = 200;
constexpr float kCellSpacing = 20;
constexpr int kColumns = 4;
constexpr float kBorder = 10;
const engine::Color kCantAffordGrey = engine::ColorFromRgb(0x8a8fa8);

// One list item: a white (or green) border round the face, the picture on the face.
struct ListItem {
  engine::Button& button;
  engine::Image& border;
  engine::Image& face;
  PartPicture& picture;
};

// The border is a full card behind a smaller one, not an outline: a 200 card under a 200 - 2 * 10
// = 180 face leaves 10 showing on each side. That is why both cards have their own outline turned
// off, and why recolouring the back card recolours the border.
ListItem BuildListItem(engine::Transform& list, const char* name) {
  engine::Image& border = ui::Card(name, list, glm::vec2(kCell), {}, engine::colors::kWhite, 40);
  border.outlineWidth = 0;
  engine::Button& button = border.gameObject().AddComponent<engine::Button>();
  engine::Image& face = ui::Card("Image", border.transform(), glm::vec2(kCell - 2 * kBorder), {},
                                 palette::kCardLight, 32);
  face.outlineWidth = 0;
  face.shadowColor = engine::colors::kClear;
  // The face covers most of the cell, so it must let taps through to the Button on the border's
  // object.
  face.raycastTarget = false;
  auto& picture = ui::Element("Icon", face.transform(), glm::vec2(kCell - 40))
                      .gameObject()
                      .AddComponent<PartPicture>();
  return {button, border, face, picture};
}

// A weapon's or a hat's button at the end of `list`.
template <class ItemButton>
ItemButton& BuildItem(engine::Transform& list, const char* name) {
  const ListItem item = BuildListItem(list, name);
  // Sits on the same object as the engine::Button, so the list holds one child per item.
  // ItemButton can be any component with the four pointer members set below.
  auto& button = item.border.gameObject().AddComponent<ItemButton>();
  button.Button = &item.button;
  button.Border = &item.border;
  button.Image = &item.face;
  button.Icon = &item.picture;
  return button;
}

// A list inside the viewport: as tall as its rows, hung from the viewport's top.
engine::RectTransform& BuildList(engine::Transform& viewport, const char* name) {
  engine::RectTransform& list = engine::CreateUiElement(name, &viewport);
  // Anchored to both top corners with no extra width, the list is as wide as the viewport. Its
  // pivot is on the top edge, so added rows extend it downwards and the first row stays in place.
  list.SetAnchors({0, 1}, {1, 1});
  list.pivot = {0.5f, 1};
  list.sizeDelta = {0, 0};
  list.SetAnchoredPosition({0, 0});
  auto& grid = list.gameObject().AddComponent<engine::GridLayoutGroup>();
  grid.cellSize = glm::vec2(kCell);
  grid.spacing = glm::vec2(kCellSpacing);
  grid.padding = {.left = 0, .right = 0, .top = 20, .bottom = 20};
  grid.constraint = engine::GridConstraint::FixedColumnCount;
  grid.constraintCount = kColumns;
  grid.childAlignment = {engine::HorizontalAlign::Center, engine::VerticalAlign::Top};
  // Sets the height that the scrolling depends on. Twelve items make three rows, 3 * 200 + 2 * 20
  // + 40 of padding = 680, which fits the viewport's 770; a thirteenth starts a fourth row, makes
  // it 900, and the list scrolls.
  list.gameObject().AddComponent<engine::ContentSizeFitter>();
  return list;
}

void BuildLists(UIPanelCustomize& panel, engine::Transform& sheet) {
  engine::Image& viewport =
      ui::Card("Viewport", sheet, {0, 0}, {}, engine::WithAlpha(palette::kInk, 0.45f), 40);
  viewport.outlineWidth = 0;
  viewport.shadowColor = engine::colors::kClear;
  engine::RectTransform& rect = *viewport.gameObject().GetComponent<engine::RectTransform>();
  // The card was made with no size because the anchors and offsets decide it: stretched over the
  // 1040 by 900 sheet, less 40 at the left, right and bottom and 90 at the top, it comes to 960 by
  // 770.
  rect.SetAnchors({0, 0}, {1, 1});
  rect.pivot = {0.5f, 0.5f};
  rect.SetOffsetMin({kListMargin, kListMargin});
  rect.SetOffsetMax({-kListMargin, -kListTop});
  // Cuts off the rows that are scrolled past the viewport's edges, which would otherwise be drawn
  // over the tabs and the sheet's rim.
  viewport.gameObject().AddComponent<engine::RectMask>();
  auto& scroll = viewport.gameObject().AddComponent<engine::ScrollRect>();
  panel.ScrollRect = &scroll;
  panel.Viewport = &rect;
  panel.WeaponContainer = &BuildList(viewport.transform(), "WeaponContainer");
  panel.HatContainer = &BuildList(viewport.transform(), "HatContainer");
  // Both lists hang in the same place, so only one may be active. The scroll content must name
  // that same list, and a switch between tabs has to change both.
  panel.HatContainer->gameObject().SetActive(false);
  scroll.content = *panel.WeaponContainer;
  // Each call appends a new button to the list it is given. The two functions capture nothing, so
  // they stay valid after this builder has returned.
  panel.WeaponButtonTemplate = [](engine::Transform& list) -> WeaponCustomizeButton& {
    return BuildItem<WeaponCustomizeButton>(list, "WeaponCustomizeButton");
  };
  panel.HatButtonTemplate = [](engine::Transform& list) -> HatCustomizeButton& {
    return BuildItem<HatCustomizeButton>(list, "HatCustomizeButton");
  };
}

void BuildBuyButton(UIPanelCustomize& panel, engine::Transform& sheet) {
  // The button's own text is left empty: caption, icon and price are separate elements, so the
  // panel can change the icon and the price without touching the caption.
  engine::Button& buy = ui::PushButton("BuyButton", sheet, "", {640, 150},
                                       {{0.5f, 0}, {0, kListMargin}}, palette::kGreen);
  engine::Text& caption =
      ui::Label("Caption", buy.transform(), "RANDOM HAT", {360, 110}, {{0, 0.5f}, {30, 0}},
                {.fontSize = 50, .align = engine::HorizontalAlign::Left});
  caption.wrap = false;
  panel.RVIcon = &ui::Icon("RVIcon", buy.transform(), SpriteShape::kCoin, {64, 64},
                           {{1, 0.5f}, {-150, 0}}, palette::kYellow);
  panel.CostText = &ui::Label("CostText", buy.transform(), "", {140, 100}, {{1, 0.5f}, {-10, 0}},
                              {.fontSize = 50});
  panel.CostText->wrap = false;
  const engine::Sprite pill = engine::Sprite::Shape(SpriteShape::kNone);
  // The two backgrounds share one shape and differ only in colour.
  panel.AffordSprite = {pill, palette::kGreen};
  panel.CantAffordSprite = {pill, palette::kPurple};
  // The same coin and yellow that RVIcon was built with, so the icon starts out in its cash look.
  panel.CashSprite = {engine::Sprite::Shape(SpriteShape::kCoin), palette::kYellow};
  panel.RVSprite = {engine::Sprite::Shape(SpriteShape::kChevron), engine::colors::kWhite};
  // Starts hidden together with the hat list it belongs to.
  buy.gameObject().SetActive(false);
  panel.BuyButton = &buy;
}

void BuildColorSwitch(UIPanelCustomize& panel, engine::Transform& screen) {
  // A child of the screen, not of the sheet, but its offset includes the sheet's height: 900 + 120
  // = 1020 from the bottom edge, so a taller sheet moves the button up with it.
  engine::Button& button = ui::RoundButton("ColorSwitchButton", screen, SpriteShape::kNone, 170,
                                           {{1, 0}, {-50, kSheetSize.y + 120}}, palette::kPink);
  engine::Transform& face = button.transform();
  // The three swatches are 56 wide with centres at most 52 apart, so they overlap in a cluster.
  // Their offsets add up to zero both ways (14 + 14 - 28 vertically), which keeps the cluster
  // centred on the button.
  ui::Icon("Swatch", face, SpriteShape::kCircle, {56, 56}, {{0.5f, 0.5f}, {-26, 14}},
           palette::kYellow);
  ui::Icon("Swatch", face, SpriteShape::kCircle, {56, 56}, {{0.5f, 0.5f}, {26, 14}},
           palette::kBlue);
  ui::Icon("Swatch", face, SpriteShape::kCircle, {56, 56}, {{0.5f, 0.5f}, {0, -28}},
           palette::kGreen);
  ui::Label("Caption", face, "COLOR", {240, 60}, {{0.5f, 0}, {0, -62}}, {.fontSize = 44});
  engine::Image& badge =
      ui::Card("AdIcon", face, {70, 70}, {{1, 1}, {14, 14}}, palette::kPurple, 35);
  badge.raycastTarget = false;
  ui::Icon("Play", badge.transform(), SpriteShape::kChevron, {36, 36}, {}, engine::colors::kWhite);
  // The panel is given the whole badge, so switching it on or off takes the chevron along.
  badge.gameObject().SetActive(false);
  panel.AdIcon = &badge.gameObject();
  panel.ColorSwitchButton = &button;
}

// The marker rides on the menu's way into this panel, so it shows while the panel is closed.
void BuildAttention(UIPanelCustomize& panel, engine::Transform& root) {
  // Takes the first menu screen that has its WeaponsButton set. The menu must therefore be built
  // under root before this panel; if none is found, no marker is made and panel.Attention is left
  // as it was.
  for (engine::Transform* screen : root.children()) {
    const auto* menu = screen->gameObject().GetComponent<UIPanelMenu>();
    if (!menu || !menu->WeaponsButton) continue;
    engine::Image& marker = ui::Card("Attention", menu->WeaponsButton->transform(), {64, 64},
                                     {{1, 1}, {14, 14}}, palette::kRed, 32);
    // The marker covers a corner of the menu's button, and a tap there must still reach the
    // button.
    marker.raycastTarget = false;
    ui::Label("Mark", marker.transform(), "!", {64, 64}, {}, {.fontSize = 50});
    marker.gameObject().SetActive(false);
    panel.Attention = &marker.gameObject();
    return;
  }
}

}  // namespace

// Adds the component first, then lets each step fill in the pointers to what it built, so the
// panel is fully wired only when this function returns.
void BuildCustomizePanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelCustomize", root, sort_order::kMetaScreen);
  auto& panel = canvas.gameObject().AddComponent<UIPanelCustomize>();
  // Clear, but it keeps a tap on the fighter from starting the chapter behind the panel.
  ui::Backdrop(canvas.transform(), engine::colors::kClear);
  engine::Transform& sheet =
      ui::Card("Sheet", canvas.transform(), kSheetSize, {{0.5f, 0}, {0, 20}}, palette::kCard, 56)
          .transform();
  // The weapons tab gets the highlight colour and the hats tab the plain one, to match the list
  // that BuildLists leaves active.
  panel.WeaponButton = &ui::PushButton("WeaponButton", sheet, "WEAPONS", {360, 144},
                                       {{0.5f, 1}, {-200, 72}}, palette::kOrange, 56);
  panel.HatButton = &ui::PushButton("HatButton", sheet, "HATS", {360, 144}, {{0.5f, 1}, {180, 72}},
                                    palette::kTrack, 56);
  BuildLists(panel, sheet);
  // Follows the lists because the button overlaps the lower part of the viewport and has to lie on
  // top of it.
  BuildBuyButton(panel, sheet);
  panel.CloseButton = &ui::CloseButton(sheet, 0);
  BuildColorSwitch(panel, canvas.transform());
  BuildAttention(panel, root);
}

}  // namespace game
