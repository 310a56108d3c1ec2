#include "platform/render/gl/gl_renderer.h"

#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_projection.h"
#include "platform/render/screenshot.h"
#include "platform/render/showcase_frame.h"
#include "platform/render/window.h"

namespace engine {
namespace {

// Opens an offscreen window (ctest sets SDL_VIDEODRIVER=offscreen); skips when GL is missing.
class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    window_ = Window::Open(WindowSettings{.title = "test", .size = {540, 960}}, &error);
    if (!window_) GTEST_SKIP() << "no GL context: " << error;
    renderer_ = GlRenderer::Create(*window_, &error);
    ASSERT_NE(renderer_, nullptr) << error;
  }

  CameraProjection Camera() const {
    CameraProjection camera;
    const glm::ivec2 size = renderer_->drawableSize();
    camera.pixelRect = {0, 0, static_cast<float>(size.x), static_cast<float>(size.y)};
    return camera;
  }

  static CameraPass PassFor(const CameraProjection& camera) {
    CameraPass pass;
    pass.view = camera.ViewMatrix();
    pass.projection = camera.ProjectionMatrix();
    pass.position = camera.position;
    pass.viewport = camera.pixelRect;
    return pass;
  }

  glm::ivec3 PixelAt(const Image& image, int x, int yFromBottom) const {
    const int row = image.height - 1 - yFromBottom;
    const std::uint8_t* pixel = &image.rgba[(static_cast<std::size_t>(row) * image.width + x) * 4];
    return {pixel[0], pixel[1], pixel[2]};
  }

  std::unique_ptr<Window> window_;
  std::unique_ptr<GlRenderer> renderer_;
};

TEST_F(GlRendererTest, ScreenshotShowsTheSkyAboveAndALitBoxWhereItWasPlaced) {
  const CameraProjection camera = Camera();
  RenderFrame frame;
  frame.sky = {
      .zenith = {0.1f, 0.2f, 0.9f}, .horizon = {0.6f, 0.7f, 0.9f}, .ground = {0.3f, 0.3f, 0.3f}};
  frame.cameras.push_back(PassFor(camera));
  const glm::vec3 boxCenter(1.2f, -1.0f, 7.0f);
  frame.meshes.push_back({.shape = PrimitiveShape::kBox,
                          .transform = glm::translate(glm::mat4(1), boxCenter),
                          .size = {1.5f, 1.5f, 1.5f},
                          .color = {0.9f, 0.1f, 0.1f, 1}});
  renderer_->DrawFrame(frame);
  EXPECT_EQ(renderer_->lastFrameStats().drawCalls, 2);  // the sky and one batch of boxes

  const std::string path = (std::filesystem::temp_directory_path() / "riposte_box.png").string();
  std::string error;
  ASSERT_TRUE(WriteScreenshotPng(*renderer_, path, &error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), 100u);

  const std::optional<Image> image = renderer_->ReadPixels();
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 540);
  ASSERT_EQ(image->height, 960);
  const glm::ivec3 sky = PixelAt(*image, 270, 955);
  EXPECT_GT(sky.b, 180);
  EXPECT_GT(sky.b, sky.r + 60);

  const glm::vec3 onScreen = camera.WorldToScreenPoint(boxCenter);
  const glm::ivec3 box =
      PixelAt(*image, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
  EXPECT_GT(box.r, 120);
  EXPECT_GT(box.r, box.g + 60);
  EXPECT_GT(box.r, box.b + 60);
  // The mirrored spot on the other side of the centre holds no box.
  const glm::ivec3 mirrored =
      PixelAt(*image, 540 - static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
  EXPECT_LT(mirrored.r, mirrored.b);
}

TEST_F(GlRendererTest, BusyFrameDrawsInAFewBatches) {
  const glm::vec2 size = renderer_->drawableSize();
  const RenderFrame frame = showcase::Build(size);
  renderer_->DrawFrame(frame);
  const RenderStats stats = renderer_->lastFrameStats();
  // Sky, five opaque shapes, shadows, one transparent sphere, particles, trail, one UI run.
  EXPECT_EQ(stats.drawCalls, 11);
  EXPECT_EQ(stats.meshInstances, static_cast<int>(frame.meshes.size()));
  std::string error;
  const std::string path =
      (std::filesystem::temp_directory_path() / "riposte_showcase.png").string();
  EXPECT_TRUE(WriteScreenshotPng(*renderer_, path, &error)) << error;
}

}  // namespace
}  // namespace engine
