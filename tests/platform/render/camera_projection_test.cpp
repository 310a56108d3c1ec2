/*
 * Checks the conversion between world points and pixels in both directions, and its agreement with
 * the GL matrices. An unrotated camera looks along +z; screen x grows to the right, y grows
 * upwards from the bottom row, and z holds the depth in world units.
 */
#include "platform/render/camera_projection.h"

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

// The positive turn about x tilts the view 12 degrees down, so the tests that use this camera also
// exercise its rotation.
CameraProjection PortraitCamera() {
  CameraProjection camera;
  camera.position = {0, 3, -11};
  camera.rotation = glm::quat(glm::radians(glm::vec3(12, 0, 0)));
  camera.verticalFieldOfView = 40;
  camera.pixelRect = {0, 0, 540, 960};
  return camera;
}

TEST(CameraProjectionTest, PointAheadLandsInTheMiddleAtItsDistance) {
  CameraProjection camera;
  camera.position = {1, 2, -10};
  const glm::vec3 screen = camera.WorldToScreenPoint({1, 2, -4});
  EXPECT_NEAR(screen.x, 270, 1e-3);
  EXPECT_NEAR(screen.y, 480, 1e-3);
  // Depth is measured from the camera: -4 - (-10) = 6.
  EXPECT_NEAR(screen.z, 6, 1e-5);
}

TEST(CameraProjectionTest, RightAndUpInTheWorldAreRightAndUpOnScreen) {
  CameraProjection camera;
  const glm::vec3 center = camera.WorldToScreenPoint({0, 0, 5});
  const glm::vec3 right = camera.WorldToScreenPoint({1, 0, 5});
  const glm::vec3 up = camera.WorldToScreenPoint({0, 1, 5});
  EXPECT_GT(right.x, center.x);
  EXPECT_GT(up.y, center.y);
}

TEST(CameraProjectionTest, TopEdgeOfTheFieldOfViewIsTheTopRow) {
  CameraProjection camera;
  camera.verticalFieldOfView = 90;  // the top edge rises one unit per unit of depth
  // At depth 2 the half-height of the view is 2 * tan(45°) = 2, so y = 2 falls on the top edge.
  EXPECT_NEAR(camera.WorldToScreenPoint({0, 2, 2}).y, 960, 1e-3);
}

TEST(CameraProjectionTest, ScreenToWorldUndoesWorldToScreen) {
  const CameraProjection camera = PortraitCamera();
  const glm::vec3 points[] = {{0, 0, 0}, {1.47f, 0.91f, -0.88f}, {-3, 5, 20}, {0.5f, -7, -2}};
  for (const glm::vec3& world : points) {
    // The depth in screen.z is what lets the way back pick one point on the pixel's ray.
    const glm::vec3 screen = camera.WorldToScreenPoint(world);
    const glm::vec3 back = camera.ScreenToWorldPoint(screen);
    EXPECT_NEAR(back.x, world.x, 1e-3);
    EXPECT_NEAR(back.y, world.y, 1e-3);
    EXPECT_NEAR(back.z, world.z, 1e-3);
  }
}

TEST(CameraProjectionTest, ViewportOffsetsThePixels) {
  CameraProjection camera;
  camera.pixelRect = {100, 50, 200, 400};
  const glm::vec3 screen = camera.WorldToScreenPoint({0, 0, 3});
  // The middle is the rectangle's offset plus half its size: 100 + 200 / 2 = 200 across and 50 +
  // 400 / 2 = 250 up.
  EXPECT_NEAR(screen.x, 200, 1e-3);
  EXPECT_NEAR(screen.y, 250, 1e-3);
}

TEST(CameraProjectionTest, GlMatricesAgreeWithThePixelConversion) {
  const CameraProjection camera = PortraitCamera();
  const glm::vec3 world(0.7f, 1.2f, 2.5f);
  const glm::vec4 clip = camera.ProjectionMatrix() * camera.ViewMatrix() * glm::vec4(world, 1);
  const glm::vec2 ndc = glm::vec2(clip) / clip.w;
  const glm::vec3 screen = camera.WorldToScreenPoint(world);
  // Normalized coordinates run from -1 to 1, so adding 1 and halving gives the fraction of the 540
  // by 960 view.
  EXPECT_NEAR((ndc.x + 1) * 0.5f * 540, screen.x, 1e-2);
  EXPECT_NEAR((ndc.y + 1) * 0.5f * 960, screen.y, 1e-2);
  EXPECT_GT(clip.w, 0);  // in front of a GL camera looking down its -z
}

}  // namespace
}  // namespace engine
