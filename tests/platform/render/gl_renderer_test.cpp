#include "platform/render/gl/gl_renderer.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/camera_projection.h"
#include "platform/render/screenshot.h"
#include "platform/render/showcase_frame.h"
#include "platform/render/window.h"
#include "support/temp_folder.h"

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

  // A frame whose whole background is white, for reading the interface's pixels.
  RenderFrame WhiteFrame() const {
    RenderFrame frame;
    frame.sky = {.zenith = {1, 1, 1}, .horizon = {1, 1, 1}, .ground = {1, 1, 1}};
    frame.cameras.push_back(PassFor(Camera()));
    return frame;
  }

  glm::ivec3 PixelAt(const PixelImage& image, int x, int yFromBottom) const {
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

  const test_support::TempFolder folder;
  const std::string path = (folder.path() / "riposte_box.png").string();
  std::string error;
  ASSERT_TRUE(WriteScreenshotPng(*renderer_, path, &error)) << error;
  EXPECT_GT(std::filesystem::file_size(path), 100u);

  const std::optional<PixelImage> image = renderer_->ReadPixels();
  ASSERT_TRUE(image);
  ASSERT_EQ(image->width, 540);
  ASSERT_EQ(image->height, 960);
  const glm::ivec3 sky = PixelAt(*image, 270, 955);
  EXPECT_GT(sky.b, 180);
  EXPECT_GT(sky.b, sky.r + 60);

  const glm::vec3 onScreen = camera.WorldToScreenPoint(boxCenter);
  const glm::ivec3 box =
      PixelAt(*image, static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
  // Lit: the face turned to the camera and the light, not the dim far face seen from inside.
  EXPECT_GT(box.r, 160);
  EXPECT_GT(box.r, box.g + 60);
  EXPECT_GT(box.r, box.b + 60);
  // The mirrored spot on the other side of the centre holds no box.
  const glm::ivec3 mirrored =
      PixelAt(*image, 540 - static_cast<int>(onScreen.x), static_cast<int>(onScreen.y));
  EXPECT_LT(mirrored.r, mirrored.b);
}

TEST_F(GlRendererTest, TheGroundBelowTheHorizonShowsFaintTileLinesOnlyWhenAsked) {
  // One grey everywhere, so that only the lines can change a pixel.
  RenderFrame frame;
  frame.sky = {.zenith = glm::vec3(0.6f), .horizon = glm::vec3(0.6f), .ground = glm::vec3(0.6f)};
  frame.sky.groundHeight = -2;
  frame.cameras.push_back(PassFor(Camera()));
  const auto darkestAndLightest = [&] {
    renderer_->DrawFrame(frame);
    const std::optional<PixelImage> image = renderer_->ReadPixels();
    // Off the centre column, which runs along a line of tiles seen end-on.
    glm::ivec2 range{255, 0};
    for (int y = 0; y < 300; ++y) {
      const int red = PixelAt(*image, 200, y).r;
      range = {std::min(range.x, red), std::max(range.y, red)};
    }
    return range;
  };
  const glm::ivec2 plain = darkestAndLightest();
  EXPECT_LE(plain.y - plain.x, 2) << "no lines were asked for";
  frame.sky.groundLines = 1;
  const glm::ivec2 lined = darkestAndLightest();
  EXPECT_GE(lined.y - lined.x, 20) << "the tile lines cross the lower screen";
  EXPECT_GE(lined.y, 150) << "between the lines the ground keeps its colour";
}

TEST_F(GlRendererTest, InterfaceQuadHasRoundCornersAnOutlineAShadowAndItsFill) {
  RenderFrame frame = WhiteFrame();
  UiQuad button;
  button.rect = {100, 100, 200, 100};
  button.color = {0, 0.8f, 0, 1};
  button.cornerRadius = 40;
  button.outlineWidth = 6;
  button.outlineColor = {0, 0, 1, 1};
  button.shadowOffset = {0, -20};
  button.shadowColor = {0, 0, 0, 0.6f};
  button.shadowSoftness = 4;
  frame.ui.Add(button);
  UiQuad half = button;  // a bar filled to 25 %, left to right
  half.rect = {100, 500, 200, 40};
  half.cornerRadius = 0;
  half.outlineWidth = 0;
  half.shadowColor.a = 0;
  half.fillAmount = 0.25f;
  frame.ui.Add(half);
  renderer_->DrawFrame(frame);
  const std::optional<PixelImage> image = renderer_->ReadPixels();
  ASSERT_TRUE(image);

  EXPECT_EQ(PixelAt(*image, 200, 150), glm::ivec3(0, 204, 0));  // fill
  EXPECT_EQ(PixelAt(*image, 200, 197), glm::ivec3(0, 0, 255));  // outline along the top edge
  const glm::ivec3 corner = PixelAt(*image, 103, 197);          // cut away by the radius
  EXPECT_GT(corner.r, 200);
  const glm::ivec3 shadow = PixelAt(*image, 200, 90);  // below the button, offset down
  EXPECT_LT(shadow.r, 150);
  EXPECT_EQ(PixelAt(*image, 120, 520), glm::ivec3(0, 204, 0));  // inside the filled quarter
  EXPECT_GT(PixelAt(*image, 200, 520).r, 200);                  // beyond it
}

TEST_F(GlRendererTest, AlphaTextureIsTintedByTheQuadColour) {
  const std::vector<std::uint8_t> coverage = {255, 0, 0, 255};  // a 2x2 checker
  const TextureId atlas = renderer_->CreateTexture(2, 2, TextureFormat::kAlpha8, coverage);
  ASSERT_NE(atlas, kNoTexture);
  EXPECT_EQ(renderer_->CreateTexture(2, 2, TextureFormat::kRgba8, coverage), kNoTexture);
  RenderFrame frame = WhiteFrame();
  UiQuad glyph;
  glyph.rect = {0, 0, 200, 200};
  glyph.color = {1, 0, 0, 1};
  glyph.texture = atlas;
  frame.ui.Add(glyph);
  renderer_->DrawFrame(frame);
  const std::optional<PixelImage> image = renderer_->ReadPixels();
  ASSERT_TRUE(image);
  // The bitmap's first row is shown at the top: covered at its top-left and bottom-right.
  EXPECT_EQ(PixelAt(*image, 20, 180), glm::ivec3(255, 0, 0));
  EXPECT_EQ(PixelAt(*image, 180, 180), glm::ivec3(255, 255, 255));
  EXPECT_EQ(PixelAt(*image, 180, 20), glm::ivec3(255, 0, 0));
  renderer_->DestroyTexture(atlas);
}

TEST_F(GlRendererTest, BusyFrameDrawsInAFewBatches) {
  const glm::vec2 size = renderer_->drawableSize();
  const RenderFrame frame = test_support::ShowcaseFrame(size);
  renderer_->DrawFrame(frame);
  const RenderStats stats = renderer_->lastFrameStats();
  // Sky, five opaque shapes, shadows, one transparent sphere, particles, trail, one UI run.
  EXPECT_EQ(stats.drawCalls, 11);
  EXPECT_EQ(stats.meshInstances, static_cast<int>(frame.meshes.size()));
  std::string error;
  const test_support::TempFolder folder;
  const std::string path = (folder.path() / "riposte_showcase.png").string();
  EXPECT_TRUE(WriteScreenshotPng(*renderer_, path, &error)) << error;
}

}  // namespace
}  // namespace engine
