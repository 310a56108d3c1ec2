#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "platform/render/ui_draw_list.h"

namespace engine {

// A perspective camera's placement and lens, and the conversions between world points and
// window pixels. The camera looks along its +z axis (the engine's left-handed frame); the GL
// matrices mirror z so that GL sees its usual right-handed eye space.
struct CameraProjection {
  glm::vec3 position{0, 0, 0};
  glm::quat rotation{1, 0, 0, 0};
  float verticalFieldOfView = 60;  // degrees
  float nearClip = 0.3f;
  float farClip = 1000;
  UiRect pixelRect{0, 0, 540, 960};  // where the camera draws, window pixels

  float aspect() const { return pixelRect.width / pixelRect.height; }

  glm::mat4 ViewMatrix() const;        // world to GL eye space
  glm::mat4 ProjectionMatrix() const;  // GL eye space to clip space

  // Returns (pixel x, pixel y, depth): depth is the distance in world units in front of the
  // camera's plane, negative behind it.
  glm::vec3 WorldToScreenPoint(glm::vec3 world) const;
  // The inverse: the world point at pixel (x, y) and `screen.z` units in front of the camera.
  glm::vec3 ScreenToWorldPoint(glm::vec3 screen) const;
};

}  // namespace engine
