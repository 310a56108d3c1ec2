/*
 * Fits a panel root inside the canvas, clear of the insets its shape calls for. Awake finds the
 * root canvas and the element's own rectangle, Start records the canvas size and fits once, and
 * each Update fits again if the rounded size has changed. SafeAreaFor decides the insets from the
 * size alone, and Format turns them into anchors, size and position.
 */
#include "ui/ui_safe_area_rect.h"

#include <cmath>

#include "combat/round_half_even.h"
#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_math.h"
#include "platform/ui/ui_system.h"
#include "ui/ui_kit.h"

namespace game {
namespace {

constexpr float kTopShareOfWidth = 0.09f;
constexpr float kBottomShareOfHeight = 0.02f;

// The outermost canvas above the element: the one the UI system fits to the window.
engine::RectTransform* RootCanvasRect(engine::Transform& transform) {
  // Overwritten at each canvas on the way up, so the last one found wins over nested ones; null
  // when there is none.
  engine::RectTransform* root = nullptr;
  for (engine::Transform* at = &transform; at; at = at->parent()) {
    if (at->gameObject().GetComponent<engine::Canvas>()) {
      root = at->gameObject().GetComponent<engine::RectTransform>();
    }
  }
  return root;
}

}  // namespace

SafeAreaInsets SafeAreaFor(glm::vec2 canvasSize, bool top, bool bottom) {
  // Guards the division, and covers the zero size CanvasSize returns without a canvas.
  if (canvasSize.y <= 0) return {};
  // A canvas of 1080 by 2340 gives 46.15, so 46: insets of 97.2 at the top and 46.8 at the bottom.
  // At 1080 by 1920 the ratio is 56 and there are none.
  const int ratio = RoundHalfEven(canvasSize.x / canvasSize.y * 100);
  if (ratio != 46 && ratio != 47) return {};
  return {top ? canvasSize.x * kTopShareOfWidth : 0,
          bottom ? canvasSize.y * kBottomShareOfHeight : 0};
}

void UISafeAreaRect::GetComponents() {
  canvasRect = RootCanvasRect(transform());
  selfRect = gameObject().GetComponent<engine::RectTransform>();
}

void UISafeAreaRect::Start() {
  const glm::vec2 size = CanvasSize();
  // Recorded before the first fit, so the next Update does not repeat it.
  lastCanvasSizeX = static_cast<int>(std::lround(size.x));
  lastCanvasSizeY = static_cast<int>(std::lround(size.y));
  Format();
}

void UISafeAreaRect::Format() {
  if (!selfRect) return;
  const SafeAreaInsets insets = SafeAreaFor(CanvasSize(), top, bottom);
  selfRect->SetAnchors({0, 0}, {1, 1});
  // With anchors at the parent's corners, sizeDelta is the difference from the parent's size.
  // Insets of 97.2 and 46.8 take 144 off the height, and the centre moves down by 25.2 to leave
  // each edge its own gap, given a centred pivot.
  selfRect->sizeDelta = {0, -(insets.top + insets.bottom)};
  selfRect->SetAnchoredPosition({0, (insets.bottom - insets.top) * 0.5f});
}

void UISafeAreaRect::FormatIfNeeded() {
  const glm::vec2 size = CanvasSize();
  // Compared in whole units, so tiny changes in the scaled size do not cause a fit every frame.
  const int x = static_cast<int>(std::lround(size.x));
  const int y = static_cast<int>(std::lround(size.y));
  if (x == lastCanvasSizeX && y == lastCanvasSizeY) return;
  lastCanvasSizeX = x;
  lastCanvasSizeY = y;
  Format();
}

// What the layout pass makes of the root canvas on this screen, known before that pass has run.
glm::vec2 UISafeAreaRect::CanvasSize() const {
  if (!canvasRect) return {};
  const auto* canvas = canvasRect->gameObject().GetComponent<engine::Canvas>();
  const engine::UiSystem* ui = engine::UiSystem::Current();
  // Without a UI system or canvas to compute from, the size already laid out has to do.
  if (!canvas || !ui) return canvasRect->sizeDelta;
  const glm::vec2 screen = ui->screenSize();
  // Pixels to canvas units: a 1080 by 2340 screen at a scale of 1.5 is a canvas of 720 by 1560.
  return screen /
         engine::CanvasScaleFactor(screen, canvas->referenceResolution, canvas->matchWidthOrHeight);
}

engine::Transform& AddSafeArea(engine::Transform& canvas, bool top, bool bottom) {
  // Placed under the canvas before the component is added, because Awake climbs the parents to
  // find the root canvas.
  engine::RectTransform& area = ui::StretchedElement("SafeArea", canvas);
  auto& fitting = area.gameObject().AddComponent<UISafeAreaRect>();
  // Awake reads neither flag; Format does, first from Start, so both have to be set before that.
  fitting.top = top;
  fitting.bottom = bottom;
  return area.transform();
}

}  // namespace game
