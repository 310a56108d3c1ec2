/*
 * Checks font loading, the cache of rasterised glyphs and the growing bitmap that stores alpha
 * pixels. A cache hands out one atlas per size, and each atlas rasterises a glyph on first request
 * and returns the stored entry later.
 */
#include "platform/ui/glyph_atlas.h"

#include <gtest/gtest.h>

#include <numeric>

namespace engine {
namespace {

TEST(Font, MissingFileIsReportedByName) {
  std::string error;
  EXPECT_EQ(Font::Load("/nonexistent/face.ttf", error), nullptr);
  EXPECT_NE(error.find("/nonexistent/face.ttf"), std::string::npos);
}

TEST(Font, DefaultFaceCoversTheGameTexts) {
  const Font& font = Font::Default();
  // A view made from the literal stops before its terminator, so no null character is looked up.
  for (const char32_t c : std::u32string_view(U"AZaz09%+/!:x\u00E9")) EXPECT_TRUE(font.HasGlyph(c));
  EXPECT_GT(font.lineMetrics().ascent, 0);
  EXPECT_LT(font.lineMetrics().descent, 0);
}

TEST(GlyphAtlas, RasterisesEachGlyphOnceAtItsSize) {
  GlyphAtlasCache cache(Font::Default());
  GlyphAtlas& atlas = cache.AtSize(32);
  const AtlasGlyph& first = atlas.Glyph(U'A');
  const std::uint64_t revision = atlas.atlas().revision();
  const AtlasGlyph& again = atlas.Glyph(U'A');
  // The same address and an unchanged revision show that the second request drew nothing.
  EXPECT_EQ(&first, &again);
  EXPECT_EQ(atlas.atlas().revision(), revision);
  EXPECT_GT(first.region.height, 16);
  EXPECT_LE(first.region.height, 32);
  EXPECT_GT(first.top, 0);  // above the baseline
  EXPECT_EQ(&cache.AtSize(32), &atlas);
  EXPECT_NE(&cache.AtSize(33), &atlas);
}

TEST(AlphaAtlas, GrowingKeepsEveryRegionsPixels) {
  AlphaAtlas atlas(64, 16);
  std::vector<std::pair<AtlasRegion, unsigned char>> added;
  // Forty blocks of 120 pixels need 4800, far more than the initial 64 x 16 = 1024, so the atlas
  // must grow while earlier regions are in use.
  for (int i = 0; i < 40; ++i) {
    // Values run from 1 to 40, so a block overwritten by another one is noticed.
    const unsigned char value = static_cast<unsigned char>(i + 1);
    const std::vector<unsigned char> block(12 * 10, value);
    added.emplace_back(atlas.Add(12, 10, block.data()), value);
  }
  EXPECT_GT(atlas.height(), 16);
  for (const auto& [region, value] : added) {
    for (int y = 0; y < region.height; ++y) {
      for (int x = 0; x < region.width; ++x) {
        // Rows are found with the atlas's present width, since it is read after all growth.
        ASSERT_EQ(atlas.pixels()[(region.y + y) * atlas.width() + region.x + x], value);
      }
    }
  }
}

TEST(AlphaAtlas, RegionWiderThanTheAtlasWidensIt) {
  AlphaAtlas atlas(16, 16);
  const std::vector<unsigned char> wide(40 * 4, 255);
  const AtlasRegion region = atlas.Add(40, 4, wide.data());
  // Padding is needed on both sides, but the returned region leaves it out.
  EXPECT_GE(atlas.width(), 40 + 2 * AlphaAtlas::kPadding);
  EXPECT_EQ(region.width, 40);
}

}  // namespace
}  // namespace engine
