#include "ui/simulated_notch.h"

#include "platform/engine/game_object.h"
#include "ui/ui_kit.h"
#include "ui/ui_safe_area_rect.h"

namespace game {
namespace {

constexpr float kShareOfWidth = 0.36f;
// Of the top inset: a real notch leaves a margin below it.
constexpr float kShareOfInset = 0.7f;

}  // namespace

void SimulatedNotch::Fit() {
  const auto* canvasRect = gameObject().GetComponent<engine::RectTransform>();
  if (!Notch || !canvasRect) return;
  const glm::vec2 canvas = canvasRect->sizeDelta;  // as the layout pass fitted it to the window
  const float inset = SafeAreaFor(canvas, true, false).top;
  Notch->gameObject().SetActive(inset > 0);
  Notch->sizeDelta = {canvas.x * kShareOfWidth, inset * kShareOfInset};
}

void BuildSimulatedNotch(engine::Transform& root, int sortOrder) {
  engine::Canvas& canvas = ui::ScreenCanvas("SimulatedNotch", root, sortOrder);
  canvas.SetEnabled(true);
  engine::Image& notch = ui::Icon("Notch", canvas.transform(), engine::SpriteShape::kNone, {0, 0},
                                  {{0.5f, 1}, {0, 0}}, engine::ColorFromRgb(0x050507));
  notch.cornerRadius = 28;
  auto& simulated = canvas.gameObject().AddComponent<SimulatedNotch>();
  simulated.Notch = notch.gameObject().GetComponent<engine::RectTransform>();
}

}  // namespace game
