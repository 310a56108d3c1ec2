#include "ui/build/panel_builders.h"
#include "ui/ui_kit.h"
#include "ui/ui_panel_game.h"

namespace game {

void BuildGamePanel(engine::Transform& root) {
  engine::Canvas& canvas = ui::ScreenCanvas("UIPanelGame", root, sort_order::kGame);
  engine::Transform& screen = canvas.transform();
  auto& panel = canvas.gameObject().AddComponent<UIPanelGame>();

  engine::RectTransform& bars = ui::StretchedElement("HealthbarParent", screen);
  panel.HealthbarParent = &bars.gameObject();

  // Hidden until a combo of two hits.
  panel.HitComboText =
      &ui::Label("HitComboText", screen, "", {380, 240}, {{1, 0.62f}, {-40, 0}},
                 {.fontSize = 92, .color = ui::palette::kYellow, .outlineWidth = 8});
  panel.HitComboText->gameObject().AddComponent<engine::CanvasGroup>().alpha = 0;

  // The power-ups held, under the top bar, and the power-up room's cards over everything.
  BuildPowerUpStrip(screen, {{0, 1}, {36, -300}});
  panel.PowerUpUI = &BuildPowerUpScreen(screen);
}

}  // namespace game
