/*
 * Lays out short strings with the default font and checks line breaks, block size, pen positions
 * and tints. Layout turns plain text into styled characters and hands them to LayoutText, Width
 * measures the same text independently from advances and kerning, and Lines regroups the placed
 * glyphs into readable rows. Box widths and expected positions are mostly derived from the font's
 * own metrics, so they follow the font if it changes.
 */
#include "platform/ui/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace engine {
namespace {

TextLayoutParams Params(float fontSize, glm::vec2 box) {
  TextLayoutParams params;
  params.fontSize = fontSize;
  params.boxSize = box;
  return params;
}

class TextLayoutTest : public ::testing::Test {
 protected:
  const Font& font = Font::Default();

  // The characters stay in the fixture beside the returned layout until the next call replaces
  // them.
  TextLayout Layout(std::string_view text, TextLayoutParams params) {
    chars_ = PlainText(text);
    return LayoutText(chars_, font, params);
  }

  // Kerning belongs to a pair, so the last character adds its advance alone. The metrics are per
  // unit of font size, hence one multiplication at the end.
  float Width(std::u32string_view text, float size) {
    float width = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      width += font.Advance(text[i]);
      if (i + 1 < text.size()) width += font.Kerning(text[i], text[i + 1]);
    }
    return width * size;
  }

  // Visible characters per baseline, top line first.
  static std::vector<std::u32string> Lines(const TextLayout& layout) {
    // The y axis points up, so descending order puts the top line first. The keys are exact
    // floats: glyphs of one line must share an identical baseline. Spaces and empty lines place no
    // glyph and so leave no trace here, which is why lineCount is checked separately.
    std::map<float, std::u32string, std::greater<>> byBaseline;
    for (const PlacedGlyph& glyph : layout.glyphs) byBaseline[glyph.pen.y] += glyph.codepoint;
    std::vector<std::u32string> lines;
    for (auto& [baseline, text] : byBaseline) lines.push_back(text);
    return lines;
  }

 private:
  std::vector<StyledChar> chars_;
};

TEST_F(TextLayoutTest, WrapsAtSpacesWithinTheBoxWidth) {
  const float size = 30;
  // The wider of the two expected lines plus one unit of slack, so that rounding cannot push a
  // word down.
  const float box = std::max(Width(U"HIT ENEMY", size), Width(U"WEAPON TO", size)) + 1;
  const TextLayout layout = Layout("HIT ENEMY WEAPON TO PARRY", Params(size, {box, 500}));
  EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"HITENEMY", U"WEAPONTO", U"PARRY"}));
  EXPECT_EQ(layout.lineCount, 3);
  EXPECT_LE(layout.size.x, box);
}

TEST_F(TextLayoutTest, ExplicitLineBreaksAndEmptyLines) {
  const TextLayout layout = Layout("CHAPTER 3\n\nCOMPLETED!", Params(30, {1000, 500}));
  EXPECT_EQ(layout.lineCount, 3);
  EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"CHAPTER3", U"COMPLETED!"}));
  // The empty middle line takes its full height although it holds no glyphs: three line heights,
  // not two.
  const float lineHeight = font.lineMetrics().LineHeight() * 30;
  EXPECT_NEAR(layout.size.y, 3 * lineHeight, 1e-3);
}

TEST_F(TextLayoutTest, WordsThatFitOnlyInPartMoveWholeToTheNextLine) {
  // The box has room for "AB CD" but not for the E; breaking between characters would give "ABCD"
  // and "E".
  const TextLayout layout = Layout("AB CDE", Params(30, {Width(U"AB CD", 30) + 0.5f, 500}));
  EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"AB", U"CDE"}));
}

TEST_F(TextLayoutTest, WordWiderThanTheBoxBreaksBetweenCharacters) {
  // Room for three of the seven letters, so the rows hold 3, 3 and 1.
  const float box = Width(U"WWW", 30) + 0.5f;
  const TextLayout layout = Layout("WWWWWWW", Params(30, {box, 500}));
  EXPECT_EQ(Lines(layout), (std::vector<std::u32string>{U"WWW", U"WWW", U"W"}));
}

TEST_F(TextLayoutTest, WithoutWrapOneLineOverflows) {
  TextLayoutParams params = Params(30, {10, 100});
  params.wrap = false;
  const TextLayout layout = Layout("NO THANKS", params);
  EXPECT_EQ(layout.lineCount, 1);
  EXPECT_NEAR(layout.size.x, Width(U"NO THANKS", 30), 1e-3);
}

struct AlignCase {
  HorizontalAlign horizontal;
  float expectedStartFraction;  // of the free width
};

class TextHorizontalAlign : public TextLayoutTest, public testing::WithParamInterface<AlignCase> {};

TEST_P(TextHorizontalAlign, EachLineAlignsOnItsOwn) {
  TextLayoutParams params = Params(40, {600, 300});
  params.alignment.horizontal = GetParam().horizontal;
  const TextLayout layout = Layout("A\nWIDE LINE", params);
  // Each line is found by its first letter, which works because neither letter occurs earlier in
  // the text.
  const std::vector<std::pair<char32_t, float>> firstOfLine{{U'A', Width(U"A", 40)},
                                                            {U'W', Width(U"WIDE LINE", 40)}};
  for (const auto& [first, lineWidth] : firstOfLine) {
    const auto glyph = std::ranges::find(layout.glyphs, first, &PlacedGlyph::codepoint);
    ASSERT_NE(glyph, layout.glyphs.end());
    EXPECT_NEAR(glyph->pen.x, (600 - lineWidth) * GetParam().expectedStartFraction, 1e-3);
  }
}

INSTANTIATE_TEST_SUITE_P(Alignments, TextHorizontalAlign,
                         testing::Values(AlignCase{HorizontalAlign::Left, 0.0f},
                                         AlignCase{HorizontalAlign::Center, 0.5f},
                                         AlignCase{HorizontalAlign::Right, 1.0f}));

TEST_F(TextLayoutTest, VerticalAlignmentPlacesTheBlock) {
  const float size = 50;
  const FontLineMetrics& metrics = font.lineMetrics();
  const float lineHeight = metrics.LineHeight() * size;
  // From the top of a line down to its baseline: half the line gap, then the ascent.
  const float toBaseline = (metrics.ascent + metrics.lineGap * 0.5f) * size;
  // Heights count up from the bottom of a box 400 high. With a line height of 60 the block's top
  // would sit at 400, 230 or 60, and the baseline lies toBaseline below it.
  const std::vector<std::pair<VerticalAlign, float>> cases{
      {VerticalAlign::Top, 400 - toBaseline},
      {VerticalAlign::Middle, (400 + lineHeight) * 0.5f - toBaseline},
      {VerticalAlign::Bottom, lineHeight - toBaseline}};
  for (const auto& [align, baseline] : cases) {
    TextLayoutParams params = Params(size, {300, 400});
    params.alignment.vertical = align;
    const TextLayout layout = Layout("X", params);
    ASSERT_EQ(layout.glyphs.size(), 1u);
    EXPECT_NEAR(layout.glyphs[0].pen.y, baseline, 1e-3);
  }
}

TEST_F(TextLayoutTest, TintsFollowTheirCharacters) {
  const std::vector<StyledChar> chars = ParseRichText("a <color=red>b</color>");
  const TextLayout layout = LayoutText(chars, font, Params(30, {500, 100}));
  ASSERT_EQ(layout.glyphs.size(), 2u);
  // The space places no glyph, so index 1 is the tagged b.
  EXPECT_FALSE(layout.glyphs[0].tint);
  EXPECT_EQ(layout.glyphs[1].tint, Color(1, 0, 0, 1));
}

}  // namespace
}  // namespace engine
