/*
 * Checks the plain rectangle arithmetic under the UI: sizes and reference points from anchors,
 * containment, intersection and the canvas scale factor. Anchors and scales are tested from
 * tables, one test per row, and the rest with single worked cases.
 */
#include "platform/ui/rect_math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectVec(glm::vec2 actual, glm::vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

struct AnchorCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  // Listed as lower anchor, upper anchor, pivot and size delta.
  Anchoring anchoring;
  glm::vec2 size;
  glm::vec2 reference;  // in a 1080x1920 parent with a centred pivot
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, SizeAndReferencePoint) {
  // A centred pivot puts the parent at -540 to 540 by -960 to 960, hence the top left at (-540,
  // 960).
  const Rect parent = RectAroundPivot({1080, 1920}, {0.5f, 0.5f});
  // The size is the parent's share between the anchors plus the delta: for "stretchInset", 1920 -
  // 144 = 1776.
  ExpectVec(RectSize(GetParam().anchoring, parent.size), GetParam().size);
  ExpectVec(AnchorReference(GetParam().anchoring, parent), GetParam().reference);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    testing::Values(
        AnchorCase{
            "centre", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}}, {200, 100}, {0, 0}},
        AnchorCase{"topLeft", {{0, 1}, {0, 1}, {0, 1}, {200, 100}}, {200, 100}, {-540, 960}},
        AnchorCase{"stretchFull", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}}, {1080, 1920}, {0, 0}},
        // The safe-area fitting: stretched, 144 units shorter.
        AnchorCase{"stretchInset", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -144}}, {1080, 1776}, {0, 0}},
        AnchorCase{"topStrip", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 150}}, {1080, 150}, {0, 960}},
        AnchorCase{"bottomRightPivot", {{1, 0}, {1, 0}, {1, 0}, {50, 50}}, {50, 50}, {540, -960}}),
    [](const auto& info) { return info.param.name; });

TEST(Rect, AroundPivotAndContainment) {
  const Rect rect = RectAroundPivot({100, 40}, {0.25f, 1.0f});
  // The lower corner is minus pivot times size: -0.25 * 100 and -1 * 40.
  ExpectVec(rect.min, {-25, -40});
  ExpectVec(rect.max(), {75, 0});
  EXPECT_TRUE(rect.Contains({0, -1}));
  // A point exactly on the upper edges counts as inside.
  EXPECT_TRUE(rect.Contains({75, 0}));
  EXPECT_FALSE(rect.Contains({76, -1}));
}

TEST(Rect, IntersectionOfDisjointRectsIsEmpty) {
  const Rect a{{0, 0}, {10, 10}};
  const Rect overlap = a.Intersect({{5, 5}, {10, 10}});
  ExpectVec(overlap.min, {5, 5});
  ExpectVec(overlap.size, {5, 5});
  // Without a floor at zero the size would be 10 - 20 = -10.
  ExpectVec(a.Intersect({{20, 20}, {5, 5}}).size, {0, 0});
}

struct ScaleCase {
  glm::vec2 screen;
  // 0 follows the width, 1 the height, and values between blend the two.
  float match;
  float expected;
};

class CanvasScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(CanvasScale, FitsTheReferenceLayout) {
  EXPECT_NEAR(CanvasScaleFactor(GetParam().screen, {1080, 1920}, GetParam().match),
              GetParam().expected, 1e-4f);
}

// At 2160 x 1920 the ratios are 2 and 1, and an even blend gives their geometric mean, the square
// root of 2, not 1.5. An empty screen gives 1 instead of 0.
INSTANTIATE_TEST_SUITE_P(
    Screens, CanvasScale,
    testing::Values(ScaleCase{{540, 960}, 0, 0.5f}, ScaleCase{{1080, 1920}, 0, 1.0f},
                    ScaleCase{{1080, 2340}, 0, 1.0f}, ScaleCase{{1080, 2340}, 1, 2340 / 1920.0f},
                    ScaleCase{{2160, 1920}, 0.5f, 1.41421356f}, ScaleCase{{0, 0}, 0, 1.0f}));

}  // namespace
}  // namespace engine
