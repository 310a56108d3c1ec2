/*
 * Ties a camera's output to an interface element. Each LateUpdate first decides whether the
 * element can be seen, switches the camera to match, and only then copies the element's screen
 * rectangle into the viewport.
 */
#include "ui/camera_in_rect.h"

#include <vector>

#include "platform/engine/game_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_system.h"

namespace game {
namespace {

glm::vec2 Centre(const engine::UiRect& rect) {
  return {rect.x + rect.width / 2, rect.y + rect.height / 2};
}

// Shown on an open canvas, and the first thing the pointer would meet at its centre belongs to
// that canvas.
bool InSight(const engine::RectTransform& frame, engine::UiSystem& ui) {
  const engine::GameObject& object = frame.gameObject();
  const auto* canvas = object.GetComponentInParent<engine::Canvas>();
  if (!object.activeInHierarchy() || !canvas || !canvas->enabled()) return false;
  const std::vector<engine::RaycastHit> hits = ui.RaycastAll(Centre(frame.ScreenBounds()));
  // No hit counts as in sight, since the frame itself need not take the pointer. Only the centre
  // is tested, so a screen covering just a corner does not stop the camera.
  return hits.empty() || hits.front().gameObject->GetComponentInParent<engine::Canvas>() == canvas;
}

}  // namespace

void CameraInRect::LateUpdate() {
  if (!Camera) return;
  engine::UiSystem* ui = engine::UiSystem::Current();
  // When this is true, both Frame and ui are known to be set, which the code below relies on.
  const bool shown = Frame && ui && InSight(*Frame, *ui);
  Camera->SetEnabled(shown);
  if (!shown) return;
  const glm::vec2 screen = ui->screenSize();
  const engine::UiRect bounds = Frame->ScreenBounds();
  // The viewport is in fractions of the screen: x 270 and width 540 on a 1080 wide screen give
  // 0.25 and 0.5.
  Camera->viewport = {bounds.x / screen.x, bounds.y / screen.y, bounds.width / screen.x,
                      bounds.height / screen.y};
}

}  // namespace game
