#pragma once

#include "platform/render/camera_projection.h"
#include "platform/render/render_component.h"
#include "platform/render/render_frame.h"

namespace engine {

// A perspective camera at its object's transform, looking along the object's forward (+z).
// Cameras draw in increasing `depth`; each draws the layers in its culling mask into its
// viewport.
class Camera : public RenderComponent<Camera> {
 public:
  Camera() = default;
  Camera(const Camera&) = default;

  float fieldOfView = 60;  // vertical, degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  LayerMask cullingMask = kEverythingMask;
  float depth = 0;
  UiRect viewport{0, 0, 1, 1};  // normalised window rectangle
  CameraClear clear = CameraClear::kSky;
  bool drawsOverUi = false;  // for a 3D preview over an interface popup

  // The window's size in pixels (the renderer's surface; 540x960 without a render system).
  [[nodiscard]] int pixelWidth() const;
  [[nodiscard]] int pixelHeight() const;
  [[nodiscard]] UiRect pixelRect() const;

  // (pixel x, pixel y, depth in world units in front of the camera).
  [[nodiscard]] glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The world point at pixel (x, y), `screen.z` world units in front of the camera.
  [[nodiscard]] glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;

  [[nodiscard]] CameraProjection projection() const;

  // The camera tagged "MainCamera", else the enabled camera drawn first; nullptr when none.
  [[nodiscard]] static Camera* Main();
};

}  // namespace engine
