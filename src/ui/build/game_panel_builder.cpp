#include "platform/engine/engine.h"
#include "ui/build/panel_builders.h"
#include "ui/ui_healthbar.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_game.h"
#include "ui/ui_panel_game_cash_collect.h"

namespace game {
namespace {

using engine::SpriteShape;
namespace palette = ui::palette;

// The "+N" over the fighter; it places itself every frame, so it hangs from the screen's
// bottom-left corner, where a position in window pixels means the same as its own.
void AddCashCounter(engine::Transform& screen) {
  engine::RectTransform& holder = ui::Element("CashCollectUI", screen, {300, 110}, {{0, 0}, {}});
  holder.pivot = {0.5f, 0.5f};
  auto& counter = holder.gameObject().AddComponent<CashCollectUI>();
  counter.CanvasGroup = &holder.gameObject().AddComponent<engine::CanvasGroup>();
  ui::Icon("Coin", holder.transform(), SpriteShape::kCoin, {80, 80}, {{0, 0.5f}, {10, 0}},
           palette::kYellow);
  counter.AmountText =
      &ui::Label("AmountText", holder.transform(), "+0", {210, 100}, {{1, 0.5f}, {0, 0}},
                 {.fontSize = 70, .color = palette::kYellow, .outlineWidth = 7});
}

// A fill stretched over `track`, drawn over what the track already holds.
engine::Image& AddFill(std::string name, engine::Transform& track, engine::Color color,
                       float amount) {
  auto& fill =
      ui::StretchedElement(std::move(name), track).gameObject().AddComponent<engine::Image>();
  fill.color = color;
  fill.fillAmount = amount;
  fill.raycastTarget = false;
  return fill;
}

// One fixed duel bar at `anchorX` (0 the left edge, 1 the right): the fighter's name over a
// track with the health fill, the white trailing fill of the health just lost behind it, and
// the armour's thin pair along its top, empty at first.
UIHealthbar& AddDuelBar(engine::Transform& parent, const std::string& name, float anchorX,
                        engine::Color health, engine::Ref<engine::Text>& nameText) {
  engine::RectTransform& side =
      ui::Element(name + "Side", parent, {460, 150}, {{anchorX, 0.5f}, {0, 0}});
  nameText = &ui::Label(name + "NameText", side.transform(), "", {460, 70}, {{0.5f, 1}, {0, 0}},
                        {.fontSize = 46});
  nameText->wrap = false;
  engine::Image& track = ui::Card(name + "Healthbar", side.transform(), {440, 50},
                                  {{0.5f, 0}, {0, 10}}, palette::kTrack, 12);
  track.raycastTarget = false;
  auto& bar = track.gameObject().AddComponent<UIHealthbar>();
  bar.FillDelay = &AddFill("FillDelay", track.transform(), engine::colors::kWhite, 1);
  bar.HealthFill = &AddFill("HealthFill", track.transform(), health, 1);
  engine::RectTransform& armor =
      ui::Element("Armor", track.transform(), {440, 12}, {{0.5f, 1}, {0, 0}});
  bar.ArmorFillDelay = &AddFill("ArmorFillDelay", armor.transform(), engine::colors::kWhite, 0);
  bar.ArmorHealthFill = &AddFill("ArmorHealthFill", armor.transform(), palette::kBlue, 0);
  return bar;
}

void AddDuelBars(UIPanelGame& panel, engine::Transform& screen) {
  engine::RectTransform& group =
      ui::Element("DuelHealthbarUI", screen, {1040, 170}, {{0.5f, 1}, {0, -60}});
  DuelHealthbarUI& duel = panel.DuelHealthbarUI;
  duel.PlayerHealthbar =
      &AddDuelBar(group.transform(), "Player", 0, palette::kGreen, duel.PlayerNameText);
  duel.EnemyHealthbar =
      &AddDuelBar(group.transform(), "Enemy", 1, palette::kRed, duel.EnemyNameText);
  ui::Label("Versus", group.transform(), "VS", {120, 90}, {{0.5f, 0.5f}, {0, -10}},
            {.fontSize = 64, .color = palette::kYellow});
  duel.Panel = &group.gameObject();
  duel.Panel->SetActive(false);
}

}  // namespace

void BuildGamePanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelGame", root, sort_order::kGame);
  engine::Transform& screen = canvas.transform();
  auto& panel = canvas.gameObject().AddComponent<UIPanelGame>();

  engine::RectTransform& bars = ui::StretchedElement("HealthbarParent", screen);
  panel.HealthbarParent = &bars.gameObject();

  // Hidden until a combo of two hits. It stands at the side of the floor below the stage: the
  // camera draws in close in a fight, so the fighters' health bars reach anywhere above it.
  panel.HitComboText = &ui::Label("HitComboText", screen, "", {380, 240}, {{1, 0.3f}, {-40, 0}},
                                  {.fontSize = 92, .color = palette::kYellow, .outlineWidth = 8});
  panel.HitComboText->gameObject().AddComponent<engine::CanvasGroup>().alpha = 0;

  // The power-ups held, under the top bar, and the power-up room's cards over everything.
  panel.CurrentPowerUpUI = &BuildPowerUpStrip(screen, {{0, 1}, {36, -300}});
  panel.CurrentPowerUpUI->gameObject().AddComponent<engine::CanvasGroup>();
  AddDuelBars(panel, screen);
  AddCashCounter(screen);
  panel.PowerUpUI = &BuildPowerUpScreen(screen);
}

}  // namespace game
