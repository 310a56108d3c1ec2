/*
 * Checks how anchored elements turn into sizes and window positions on a scaled canvas, and how
 * layout groups place their children. Sizes and anchored positions are in canvas units, while
 * world positions are window pixels with the origin at the lower left. Most tests set anchors and
 * offsets, run a frame so that canvas scale and layout are applied, and then read the result. Some
 * read without a frame to show that a change is visible at once.
 */
#include "platform/ui/rect_transform.h"

#include "platform/ui/layout_groups.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using test_support::UiFixture;

using RectTransformTest = UiFixture;

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(RectTransformTest, RootCanvasScalesTheReferenceLayoutToTheWindow) {
  Canvas& canvas = MakeCanvas("Root");
  RectTransform& root = *canvas.gameObject().GetComponent<RectTransform>();
  RectTransform& corner = CreateUiElement("corner", &root.transform());
  corner.SetAnchors({1, 1}, {1, 1});
  corner.pivot = {1, 1};
  corner.sizeDelta = {100, 50};
  // At half scale this offset is 10 pixels left and 5 down from the window's upper right corner.
  corner.SetAnchoredPosition({-20, -10});
  Frame();
  ExpectVec(root.size(), {1080, 1920});
  // World positions of elements are window pixels: 540x960 is half the reference.
  ExpectVec(glm::vec2(corner.transform().position()), {540 - 10, 960 - 5});
  const UiRect bounds = corner.ScreenBounds();
  EXPECT_NEAR(bounds.width, 50, 1e-3f);
  // The pivot is the right edge at 530, so the left edge lies 50 pixels further left, at 480.
  EXPECT_NEAR(bounds.x, 540 - 10 - 50, 1e-3f);
}

TEST_F(RectTransformTest, AnchoredPositionIsKeptWhenTheWindowChanges) {
  Canvas& canvas = MakeCanvas("Root");
  RectTransform& top = CreateUiElement("top", &canvas.transform());
  top.SetAnchors({0.5f, 1}, {0.5f, 1});
  top.SetAnchoredPosition({0, -100});
  Frame();
  EXPECT_NEAR(top.transform().position().y, 960 - 50, 1e-3f);
  // The width is unchanged, so the scale stays at one half and 100 units are still 50 pixels below
  // the new top.
  ui.SetScreenSize({540, 1170});  // a taller phone: the canvas grows to 1080x2340
  Frame();
  ExpectVec(top.anchoredPosition(), {0, -100});
  EXPECT_NEAR(top.transform().position().y, 1170 - 50, 1e-3f);
}

TEST_F(RectTransformTest, SafeAreaFittingShrinksAndShiftsAStretchedPanel) {
  Canvas& canvas = MakeCanvas("Root");
  // This window is as wide as the reference, so one unit is one pixel in this test.
  ui.SetScreenSize({1080, 2340});
  RectTransform& panel = CreateUiElement("panel", &canvas.transform());
  panel.SetAnchors({0, 0}, {1, 1});
  // Insets of 97.2 at the top and 46.8 at the bottom shorten the panel by their sum, and half
  // their difference moves it down by 25.2, which leaves each edge at its own inset.
  panel.sizeDelta = {0, -(97.2f + 46.8f)};
  panel.SetAnchoredPosition({0, (46.8f - 97.2f) * 0.5f});
  Frame();
  ExpectVec(panel.size(), {1080, 2340 - 144});
  ExpectVec(panel.offsetMin(), {0, 46.8f});
  ExpectVec(panel.offsetMax(), {0, -97.2f});
}

TEST_F(RectTransformTest, OffsetsMoveOneEdge) {
  Canvas& canvas = MakeCanvas("Root");
  RectTransform& viewport = CreateUiElement("viewport", &canvas.transform());
  viewport.Stretch();
  // Raising the lower edge must change the size and leave the upper edge in place, so offsetMax
  // stays at zero.
  viewport.SetOffsetMin({0, 125});  // room for a button below the list
  Frame();
  ExpectVec(viewport.size(), {1080, 1920 - 125});
  ExpectVec(viewport.offsetMax(), {0, 0});
  viewport.SetOffsetMin({0, 0});
  ExpectVec(viewport.size(), {1080, 1920});
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
  Canvas& canvas = MakeCanvas("Root");
  RectTransform& bar = CreateUiElement("healthBar", &canvas.transform());
  Frame();
  bar.transform().SetPosition({100, 200, 0});  // a screen point from the 3D camera
  // The window's centre is (270, 480) and a pixel is two units, so the result is (-340, -560).
  ExpectVec(bar.anchoredPosition(), {(100 - 270) * 2.0f, (200 - 480) * 2.0f});
  // A frame must not put the element back where it was before the transform moved.
  Frame();
  EXPECT_NEAR(bar.transform().position().x, 100, 1e-3f);
}

TEST_F(RectTransformTest, LayoutGroupReflowsWhenChildrenChangeAndSkipsInactiveOnes) {
  Canvas& canvas = MakeCanvas("Root");
  RectTransform& strip = CreateUiElement("markers", &canvas.transform());
  strip.sizeDelta = {500, 20};
  auto& row = strip.gameObject().AddComponent<HorizontalLayoutGroup>();
  row.spacing = 5;
  row.childAlignment = {HorizontalAlign::Left, VerticalAlign::Middle};
  std::vector<RectTransform*> markers;
  for (int i = 0; i < 3; ++i) {
    markers.push_back(&CreateUiElement("marker", &strip.transform()));
    markers.back()->sizeDelta = {10, 10};
  }
  Frame();
  // The strip's left edge is at -250; two markers with their gaps take 30, and half the third
  // marker adds 5.
  EXPECT_NEAR(markers[2]->transform().localPosition().x, -250 + 2 * 15 + 5, 1e-3f);
  // An inactive marker gives up its gap as well as its width, so the third now follows the first
  // directly: 8.7 + 5 + 5.
  markers[1]->gameObject().SetActive(false);
  markers[0]->sizeDelta = {8.7f, 10};
  Frame();
  EXPECT_NEAR(markers[2]->transform().localPosition().x, -250 + 8.7f + 5 + 5, 1e-3f);
}

TEST_F(RectTransformTest, FittedGridGrowsWithItsButtons) {
  Canvas& canvas = MakeCanvas("Root");
  RectTransform& content = CreateUiElement("weapons", &canvas.transform());
  content.SetAnchors({0, 1}, {1, 1});
  content.pivot = {0.5f, 1};
  // The width follows the canvas through the anchors, and the fitter supplies the height.
  content.sizeDelta = {0, 0};
  auto& grid = content.gameObject().AddComponent<GridLayoutGroup>();
  // Three columns fit because (1080 + 30) / (300 + 30) is 3.36, rounded down.
  grid.cellSize = {300, 300};
  grid.spacing = {30, 30};
  grid.padding.bottom = 75;
  content.gameObject().AddComponent<ContentSizeFitter>();
  for (int i = 0; i < 4; ++i) CreateUiElement("weapon", &content.transform());
  Frame();
  EXPECT_NEAR(content.size().y, 2 * 300 + 30 + 75, 1e-3f);  // 3 columns in 1080
  // Seven buttons need a third row: 900 + 60 + 75 = 1035.
  for (int i = 0; i < 3; ++i) CreateUiElement("weapon", &content.transform());
  Frame();
  EXPECT_NEAR(content.size().y, 3 * 300 + 2 * 30 + 75, 1e-3f);
  EXPECT_NEAR(content.anchoredPosition().y, 0, 1e-3f);  // grows downward from the top
}

}  // namespace
}  // namespace engine
