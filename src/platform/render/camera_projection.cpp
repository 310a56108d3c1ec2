/*
 * Converts between world points and window pixels, and builds the matching GL matrices. The point
 * conversions work directly in the camera's unmirrored space, where z is the depth, and undo each
 * other step by step, so a change to one needs the same change in the other.
 */
#include "platform/render/camera_projection.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

float HalfHeightAtUnitDepth(float verticalFieldOfView) {
  return std::tan(glm::radians(verticalFieldOfView) * 0.5f);
}

}  // namespace

glm::mat4 CameraProjection::ViewMatrix() const {
  const glm::mat4 worldToCamera =
      glm::mat4_cast(glm::conjugate(rotation)) * glm::translate(glm::mat4(1), -position);
  return glm::scale(glm::mat4(1), glm::vec3(1, 1, -1)) * worldToCamera;
}

glm::mat4 CameraProjection::ProjectionMatrix() const {
  return glm::perspective(glm::radians(verticalFieldOfView), aspect(), nearClip, farClip);
}

glm::vec3 CameraProjection::WorldToScreenPoint(glm::vec3 world) const {
  // The conjugate is the inverse only for a unit quaternion, so `rotation` must be normalised.
  const glm::vec3 local = glm::conjugate(rotation) * (world - position);
  // At 60 degrees and depth 10 the half height is about 5.77, so a local y of 5.77 gives ndcY 1,
  // the far edge of pixelRect.
  const float halfHeight = HalfHeightAtUnitDepth(verticalFieldOfView) * local.z;
  const float halfWidth = halfHeight * aspect();
  const float ndcX = local.x / halfWidth;
  const float ndcY = local.y / halfHeight;
  return {pixelRect.x + (ndcX + 1) * 0.5f * pixelRect.width,
          pixelRect.y + (ndcY + 1) * 0.5f * pixelRect.height, local.z};
}

glm::vec3 CameraProjection::ScreenToWorldPoint(glm::vec3 screen) const {
  const float ndcX = (screen.x - pixelRect.x) / pixelRect.width * 2 - 1;
  const float ndcY = (screen.y - pixelRect.y) / pixelRect.height * 2 - 1;
  const float halfHeight = HalfHeightAtUnitDepth(verticalFieldOfView) * screen.z;
  const glm::vec3 local(ndcX * halfHeight * aspect(), ndcY * halfHeight, screen.z);
  return position + rotation * local;
}

}  // namespace engine
