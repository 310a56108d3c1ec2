/*
 * Checks the masked sprite shapes from two sides: the sign of ShapeDistance at chosen points, and
 * the coverage pixels ShapeAtlas holds for them. The parameterised suite sends one ShapeCase per
 * listed shape through the distance check, where negative means inside and positive outside. The
 * atlas test walks the indices below kSpriteShapeCount and uses ShapeUsesMask to tell which shapes
 * must own a region.
 */
#include "platform/ui/shape_atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

struct ShapeCase {
  SpriteShape shape;
  glm::vec2 inside;
  glm::vec2 outside;
};

class MaskedShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MaskedShapes, InsideAndOutsideTheOutline) {
  const ShapeCase& test = GetParam();
  EXPECT_LT(ShapeDistance(test.shape, test.inside), 0.0f);
  EXPECT_GT(ShapeDistance(test.shape, test.outside), 0.0f);
  for (const glm::vec2 corner :
       {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
    EXPECT_GT(ShapeDistance(test.shape, corner), 0.0f) << "the box corners stay clear";
  }
}

// The ring is the case with its centre outside: {0.72, 0} lies in the band, {0, 0} in the hole.
INSTANTIATE_TEST_SUITE_P(Shapes, MaskedShapes,
                         testing::Values(ShapeCase{SpriteShape::kStar, {0, 0}, {0, -0.7f}},
                                         ShapeCase{SpriteShape::kHeart, {0, 0}, {0, 0.85f}},
                                         ShapeCase{
                                             SpriteShape::kCheck, {-0.2f, -0.5f}, {-0.5f, 0.5f}},
                                         ShapeCase{SpriteShape::kCross, {0, 0}, {0, 0.6f}},
                                         ShapeCase{SpriteShape::kChevron, {0.35f, 0}, {-0.4f, 0}},
                                         ShapeCase{SpriteShape::kTriangle, {0, 0}, {0.7f, 0.7f}},
                                         ShapeCase{SpriteShape::kDiamond, {0, 0}, {0.7f, 0.7f}},
                                         ShapeCase{SpriteShape::kPlus, {0, 0}, {0.6f, 0.6f}},
                                         ShapeCase{SpriteShape::kRing, {0.72f, 0}, {0, 0}}));

TEST(ShapeAtlas, EveryMaskedShapeHasCoverage) {
  const ShapeAtlas shapes;
  for (int index = 0; index < kSpriteShapeCount; ++index) {
    const auto shape = static_cast<SpriteShape>(index);
    const AtlasRegion& region = shapes.Region(shape);
    if (!ShapeUsesMask(shape)) {
      EXPECT_EQ(region.width, 0) << index;
      continue;
    }
    // Asserted, since a zero width would make the fraction below divide by zero.
    ASSERT_EQ(region.width, ShapeAtlas::kShapeSize) << index;
    long covered = 0;
    for (int row = 0; row < region.height; ++row) {
      for (int column = 0; column < region.width; ++column) {
        // Rows step by the width of the whole atlas, not of the region; a pixel counts once it is
        // more than about half covered.
        covered +=
            shapes.atlas().pixels()[(region.y + row) * shapes.atlas().width() + region.x + column] >
            127;
      }
    }
    const double fraction = static_cast<double>(covered) / (region.width * region.height);
    // A blank region would give 0 and a solid box 1, so both fail.
    EXPECT_GT(fraction, 0.1) << index;
    EXPECT_LT(fraction, 0.8) << index;
  }
}

}  // namespace
}  // namespace engine
