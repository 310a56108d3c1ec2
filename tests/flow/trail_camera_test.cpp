// The whole game, headless: the finger's trail is drawn where the finger is.
#include <gtest/gtest.h>

#include "combat/line_draw.h"
#include "platform/render/camera.h"
#include "support/game_harness.h"

namespace game {
namespace {

// The trail lives in a small strip of the world that its own camera frames. Seen through that
// camera it lies under the finger anywhere in the drawing area, corners included, instead of
// stopping at the strip's edge.
TEST(TrailCameraTest, TheTrailLiesUnderTheFingerAnywhereOnTheDrawingArea) {
  test_support::GameHarness harness;
  harness.WriteSaveFile(R"({"LaunchCount":3,"CurrentLevel":0,"CurrentSection":1,"TotalLevel":4,)"
                        R"("BestChapter":1})");
  harness.Boot();
  harness.Step(3);
  harness.Tap({270, 480});
  harness.Step(2);
  LineDraw& drawing = LineDraw::Instance();
  ASSERT_TRUE(drawing.Active);
  ASSERT_TRUE(drawing.Line && drawing.Camera);

  constexpr float kEdge = 6;
  const glm::vec2 points[] = {{270, 480},
                              {kEdge, kEdge},
                              {test_support::GameHarness::kScreenWidth - kEdge, kEdge},
                              {kEdge, test_support::GameHarness::kScreenHeight - kEdge},
                              {test_support::GameHarness::kScreenWidth - kEdge,
                               test_support::GameHarness::kScreenHeight - kEdge},
                              {400, 200}};
  harness.Press(points[0]);
  harness.Step();
  for (const glm::vec2 finger : points) {
    harness.Move(finger);
    harness.Step();
    const glm::vec3 seen = drawing.Camera->WorldToScreenPoint(drawing.Line->position());
    EXPECT_NEAR(seen.x, finger.x, 1.0f) << finger.x << ", " << finger.y;
    EXPECT_NEAR(seen.y, finger.y, 1.0f) << finger.x << ", " << finger.y;
  }
  // Its touch mark is drawn with it by the trail's camera, never by the game's.
  ASSERT_TRUE(drawing.TouchMark);
  EXPECT_TRUE(drawing.TouchMark->activeInHierarchy());
  const int layer = drawing.Line->gameObject().layer();
  EXPECT_EQ(drawing.TouchMark->layer(), layer);
  EXPECT_NE(drawing.Camera->cullingMask & engine::LayerBit(layer), 0u);
  EXPECT_EQ(engine::Camera::Main()->cullingMask & engine::LayerBit(layer), 0u);
  harness.Release();
  harness.Step();
}

}  // namespace
}  // namespace game
