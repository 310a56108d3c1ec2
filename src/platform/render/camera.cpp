/*
 * Gathers a camera's settings and its object's transform into a CameraProjection, which does the
 * conversions between world and screen. The normalised viewport is scaled by the current window
 * size. Nothing is cached: each call builds the projection afresh, so a moved object, changed
 * field or resized window takes effect at the next call.
 */
#include "platform/render/camera.h"

#include "platform/engine/game_object.h"
#include "platform/engine/transform.h"

namespace engine {
namespace {

// The designed portrait window, used when nothing draws (headless runs without a render system).
constexpr glm::ivec2 kDefaultWindowSize{540, 960};

glm::ivec2 WindowSize() {
  const RenderSystem* system = RenderSystem::Find();
  return system ? system->renderer().drawableSize() : kDefaultWindowSize;
}

}  // namespace

int Camera::pixelWidth() const {
  // The cast drops the fraction: a viewport width of 0.125 in a 540 pixel window is 67.5 and gives
  // 67.
  return static_cast<int>(pixelRect().width);
}
int Camera::pixelHeight() const {
  return static_cast<int>(pixelRect().height);
}

UiRect Camera::pixelRect() const {
  const glm::vec2 window = WindowSize();
  return {viewport.x * window.x, viewport.y * window.y, viewport.width * window.x,
          viewport.height * window.y};
}

CameraProjection Camera::projection() const {
  return {.position = transform().position(),
          .rotation = transform().rotation(),
          .verticalFieldOfView = fieldOfView,
          .nearClip = nearClip,
          .farClip = farClip,
          .pixelRect = pixelRect()};
}

glm::vec3 Camera::WorldToScreenPoint(glm::vec3 world) const {
  return projection().WorldToScreenPoint(world);
}

glm::vec3 Camera::ScreenToWorldPoint(glm::vec3 screen) const {
  return projection().ScreenToWorldPoint(screen);
}

Camera* Camera::Main() {
  const RenderSystem* system = RenderSystem::Find();
  return system ? system->mainCamera() : nullptr;
}

}  // namespace engine
