/*
 * Checks how the interface and the camera are fitted to the window's shape. SafeAreaFor is tried
 * on a table of canvas sizes; SafeAreaRectTest builds a real canvas and reads how far the panel
 * was drawn in; the PerfectFOV tests convert angles both ways and run the component on several
 * windows with a null renderer. The fitting is done by components, so a frame is ticked before a
 * result is read.
 */
#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"
#include "platform/render/null_renderer.h"
#include "platform/render/render_system.h"
#include "platform/ui/ui_system.h"
#include "ui/perfect_fov.h"
#include "ui/ui_kit.h"
#include "ui/ui_safe_area_rect.h"

namespace game {
namespace {

// The top inset is 9% of the width (1080 * 0.09 = 97.2) and the bottom one 2% of the height (2340
// * 0.02 = 46.8). The row comments give width over height in percent; rounded with halves going to
// the even number, 46 and 47 get insets while 45 and 48 do not. The last row has no height to
// divide by and must give zeros.
TEST(SafeAreaFor, OnlyVeryTallScreensGetInsets) {
  const struct {
    glm::vec2 canvas;
    bool top, bottom;
    float topInset, bottomInset;
  } cases[] = {
      {{1080, 2340}, true, true, 97.2f, 46.8f},  // 46.15: a 19.5:9 phone
      {{1080, 2280}, true, true, 97.2f, 45.6f},  // 47.37: 19:9
      {{1080, 2340}, true, false, 97.2f, 0},
      {{1080, 2340}, false, true, 0, 46.8f},
      {{1080, 1920}, true, true, 0, 0},       // 56
      {{465, 1000}, true, true, 41.85f, 20},  // exactly 46.5 rounds to 46
      {{475, 1000}, true, true, 0, 0},        // exactly 47.5 rounds to 48
      {{1080, 2400}, true, true, 0, 0},       // 45: taller still, left alone
      {{1080, 0}, true, true, 0, 0},
  };
  for (const auto& c : cases) {
    const SafeAreaInsets insets = SafeAreaFor(c.canvas, c.top, c.bottom);
    EXPECT_NEAR(insets.top, c.topInset, 1e-3f) << c.canvas.x << "x" << c.canvas.y;
    EXPECT_NEAR(insets.bottom, c.bottomInset, 1e-3f) << c.canvas.x << "x" << c.canvas.y;
  }
}

// A panel root under a canvas laid out for a screen of the given size (the reference layout
// follows the width, so a 1080-wide screen has a canvas of its own size).
class SafeAreaRectTest : public ::testing::Test {
 protected:
  void Show(glm::vec2 screen) {
    ui.SetScreenSize(screen);
    engine.scenes().Register("Screen", [this](engine::Scene& scene) {
      engine::Transform& root = scene.CreateObject("Interface").transform();
      engine::Canvas& canvas = ui::ScreenCanvas("Panel", root, 0);
      // Enabled by hand, as no panel here opens the canvas.
      canvas.SetEnabled(true);
      area = AddSafeArea(canvas.transform(), true, true)
                 .gameObject()
                 .GetComponent<engine::RectTransform>();
    });
    engine.scenes().Load("Screen");
    engine.Tick(1.0 / 60.0);
  }

  engine::Engine engine;
  // Has to stay below engine, whose AddSystem initialises it.
  engine::UiSystem& ui = engine.AddSystem<engine::UiSystem>();
  engine::RectTransform* area = nullptr;
};

TEST_F(SafeAreaRectTest, ATallPhoneShrinksThePanelClearOfTheNotchAndTheGestureBar) {
  Show({1080, 2340});
  EXPECT_EQ(area->anchorMin, glm::vec2(0, 0));
  EXPECT_EQ(area->anchorMax, glm::vec2(1, 1));
  EXPECT_NEAR(area->sizeDelta.x, 0, 1e-3f);
  // With the anchors at the parent's corners, sizeDelta is the height lost: 97.2 + 46.8 = 144. The
  // centre shifts by half the difference, (46.8 - 97.2) / 2 = -25.2.
  EXPECT_NEAR(area->sizeDelta.y, -144, 1e-3f);
  EXPECT_NEAR(area->anchoredPosition().y, -25.2f, 1e-3f);
  const engine::UiRect bounds = area->ScreenBounds();
  EXPECT_NEAR(bounds.y, 46.8f, 0.01f);
  EXPECT_NEAR(bounds.y + bounds.height, 2340 - 97.2f, 0.01f);
}

TEST_F(SafeAreaRectTest, TheDesignShapeFillsItsParentExactly) {
  Show({1080, 1920});
  EXPECT_NEAR(area->sizeDelta.y, 0, 1e-3f);
  EXPECT_NEAR(area->anchoredPosition().y, 0, 1e-3f);
  const engine::UiRect bounds = area->ScreenBounds();
  EXPECT_NEAR(bounds.y, 0, 0.01f);
  EXPECT_NEAR(bounds.height, 1920, 0.01f);
}

TEST_F(SafeAreaRectTest, AResizedWindowIsFittedAgain) {
  Show({1080, 1920});
  // The scene is not loaded again, so the component has to notice the new size by itself. Half the
  // pixels still give -144, because sizeDelta is in canvas units.
  ui.SetScreenSize({540, 1170});
  engine.Tick(1.0 / 60.0);
  EXPECT_NEAR(area->sizeDelta.y, -144, 1e-3f);  // the canvas is 1080 x 2340 again
}

TEST(PerfectFOV, TheConversionsAreInverse) {
  for (const float vertical : {10.0f, 20.0f, 40.0f, 60.0f}) {
    for (const float aspect : {0.4615f, 0.5625f, 0.75f}) {
      const float horizontal = PerfectFOV::VerticalFOVtoHorizontalFOV(vertical, aspect);
      EXPECT_LT(horizontal, vertical);  // portrait: narrower than tall
      EXPECT_NEAR(PerfectFOV::HorizontalFOVtoVerticalFOV(horizontal, aspect), vertical, 1e-3f);
    }
  }
}

struct FittedCamera {
  float vertical = 0;    // the camera's field of view
  float horizontal = 0;  // what that shows across this window
  // Worked out by the component from its design shape and view, and read back after the tick.
  float targetHorizontal = 0;
};

// The game camera, designed at 9:16 with a 20 degree view, on a window of the given size.
FittedCamera FitOn(glm::ivec2 window) {
  engine::Engine engine;
  engine::NullRenderer renderer(window);
  engine.AddSystem<engine::RenderSystem>(renderer);
  engine::GameObject& object = engine::CreateGameObject("Main Camera");
  engine::Camera& camera = object.AddComponent<engine::Camera>();
  // Far from the 20 degrees or more expected, so a component that did not run would fail the
  // tests.
  camera.fieldOfView = 1;
  auto& fitting = object.AddComponent<PerfectFOV>();
  fitting.targetAspectRatio = 9.0f / 16.0f;
  fitting.targetVerticalFieldOfView = 20;
  engine.Tick(1.0 / 60.0);
  const float aspect = static_cast<float>(window.x) / static_cast<float>(window.y);
  return {camera.fieldOfView, PerfectFOV::VerticalFOVtoHorizontalFOV(camera.fieldOfView, aspect),
          fitting.targetHorizontalFieldOfView};
}

TEST(PerfectFOV, TheDesignShapeAndWiderScreensKeepTheVerticalFieldOfView) {
  for (const glm::ivec2 window :
       {glm::ivec2{540, 960}, glm::ivec2{1080, 1920}, glm::ivec2{720, 960}, glm::ivec2{960, 540}}) {
    // A wider window shows more at the sides and leaves the height of the view alone.
    EXPECT_FLOAT_EQ(FitOn(window).vertical, 20) << window.x << "x" << window.y;
  }
}

TEST(PerfectFOV, NarrowerScreensSeeTheDesignsWidthThroughATallerView) {
  // About 11.3 degrees: 2 * atan(tan(10) * 0.5625). To keep that width at 540 x 1170, an aspect of
  // 0.4615, the vertical view has to open to about 24.3 degrees.
  const float designHorizontal = PerfectFOV::VerticalFOVtoHorizontalFOV(20, 9.0f / 16.0f);
  for (const glm::ivec2 window :
       {glm::ivec2{540, 1170}, glm::ivec2{1080, 2340}, glm::ivec2{400, 960}}) {
    const FittedCamera fitted = FitOn(window);
    EXPECT_GT(fitted.vertical, 20) << window.x << "x" << window.y;
    EXPECT_NEAR(fitted.targetHorizontal, designHorizontal, 1e-4f);
    EXPECT_NEAR(fitted.horizontal, designHorizontal, 1e-3f) << window.x << "x" << window.y;
  }
}

}  // namespace
}  // namespace game
