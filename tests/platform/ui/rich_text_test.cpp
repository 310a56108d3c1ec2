/*
 * Checks the path from text to styled characters: UTF-8 is decoded, colour tags become a tint on
 * each character, and escaped text comes through unchanged. Markup that is not understood stays
 * visible as typed instead of being dropped. The tag and colour cases are tables, and the
 * remaining tests cover escaping, plain text and editing by whole codepoints.
 */
#include "platform/ui/rich_text.h"

#include "platform/ui/utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Keeps only the codepoints, so text can be compared apart from its tints.
std::u32string Shown(const std::vector<StyledChar>& chars) {
  std::u32string out;
  for (const StyledChar& c : chars) out.push_back(c.codepoint);
  return out;
}

struct TagCase {
  const char* markup;
  const char32_t* shown;
  // Needs one letter for each character shown, line breaks included, and none for tags.
  const char* tintPerChar;  // 'r' red, 'w' white, 'g' #00FF00, '.' untinted
};

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, ShowsTextWithTints) {
  const TagCase& test = GetParam();
  const std::vector<StyledChar> chars = ParseRichText(test.markup);
  ASSERT_EQ(Shown(chars), std::u32string(test.shown));
  const std::string tints = test.tintPerChar;
  // Stops the test on a length mismatch, because the loop indexes both by the same position.
  ASSERT_EQ(tints.size(), chars.size());
  for (size_t i = 0; i < chars.size(); ++i) {
    // Adds the character's position to any failure message.
    SCOPED_TRACE(i);
    switch (tints[i]) {
      case '.':
        EXPECT_FALSE(chars[i].tint.has_value());
        break;
      case 'r':
        EXPECT_EQ(chars[i].tint, Color(1, 0, 0, 1));
        break;
      case 'w':
        EXPECT_EQ(chars[i].tint, Color(1, 1, 1, 1));
        break;
      case 'g':
        EXPECT_EQ(chars[i].tint, Color(0, 1, 0, 1));
        break;
    }
  }
}

// Closing an inner tag returns to the outer tint ("rgr"), and an unclosed tag lasts to the end. A
// stray closing tag, an unknown tag and an unknown colour are shown literally, as is the bare
// ampersand in "R&D".
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextTags,
    testing::Values(TagCase{"plain", U"plain", "....."},
                    TagCase{"W: 3\n<color=red>L: 1</color>", U"W: 3\nL: 1", ".....rrrr"},
                    TagCase{"<color=white>YOU</color>\nLOST", U"YOU\nLOST", "www....."},
                    TagCase{"<color=#00FF00>a</color>b", U"ab", "g."},
                    TagCase{"<color=\"red\">a</color>", U"a", "r"},
                    TagCase{"<color=red>a<color=#00ff00>b</color>c</color>", U"abc", "rgr"},
                    TagCase{"<color=red>open to the end", U"open to the end", "rrrrrrrrrrrrrrr"},
                    TagCase{"a</color>", U"a</color>", "........."},
                    TagCase{"<b>x</b>", U"<b>x</b>", "........"},
                    TagCase{"<color=nope>x", U"<color=nope>x", "............."},
                    TagCase{"1 &lt; 2 &amp; R&D", U"1 < 2 & R&D", "..........."}));

TEST(RichText, EscapedUserTextShowsLiterally) {
  const std::string name = "<color=red>Bob</color> & co";
  // The name holds both tags and an ampersand, so escaping has to cover both for it to come back
  // whole and untinted.
  const std::vector<StyledChar> chars = ParseRichText("VS " + EscapeRichText(name));
  EXPECT_EQ(Shown(chars), U"VS " + DecodeUtf8(name));
  for (const StyledChar& c : chars) EXPECT_FALSE(c.tint.has_value());
}

TEST(RichText, PlainTextKeepsMarkupCharacters) {
  EXPECT_EQ(Shown(PlainText("<color=red>x")), U"<color=red>x");
}

TEST(RichText, MultibyteCharactersSurviveTags) {
  // Each accented letter is two bytes but one styled character, so three characters are expected.
  const std::vector<StyledChar> chars = ParseRichText("<color=red>\xC3\xA9t\xC3\xA9</color>");
  EXPECT_EQ(Shown(chars), U"\u00E9t\u00E9");
}

struct ColorCase {
  const char* text;
  // Empty when the text is not a colour.
  std::optional<Color> expected;
};

class ColorNames : public ::testing::TestWithParam<ColorCase> {};

TEST_P(ColorNames, Parse) {
  EXPECT_EQ(ParseColor(GetParam().text), GetParam().expected);
}

// Names ignore case but must match whole, so "reddish" fails. Six digits mean full opacity, eight
// add alpha (hex 80 is 128 / 255), and the three-digit form is refused.
INSTANTIATE_TEST_SUITE_P(
    Values, ColorNames,
    testing::Values(ColorCase{"red", Color(1, 0, 0, 1)}, ColorCase{"WHITE", Color(1, 1, 1, 1)},
                    ColorCase{"#000000", Color(0, 0, 0, 1)},
                    ColorCase{"#FF000080", Color(1, 0, 0, 128 / 255.0f)},
                    ColorCase{"#FFF", std::nullopt}, ColorCase{"#GG0000", std::nullopt},
                    ColorCase{"reddish", std::nullopt}, ColorCase{"", std::nullopt}));

TEST(Utf8, MalformedBytesBecomeReplacementCharacters) {
  // The literal is split because "b" is a hex digit and would be read as part of the escape. A bad
  // byte gives one replacement and decoding goes on after it; a sequence cut off at the end gives
  // one too.
  EXPECT_EQ(DecodeUtf8("a\xFF"
                       "b\xC3"),
            std::u32string(U"a\uFFFDb\uFFFD"));
  EXPECT_EQ(DecodeUtf8("\xC0\xAF"), std::u32string(U"\uFFFD"));  // overlong '/'
}

TEST(Utf8, BackspaceRemovesWholeCodepoints) {
  std::string text;
  // The three characters take 1, 3 and 4 bytes, so removing a single byte would leave a broken
  // sequence.
  AppendUtf8(text, U'a');
  AppendUtf8(text, U'\u20AC');
  AppendUtf8(text, U'\U0001F600');
  EXPECT_EQ(DecodeUtf8(text), std::u32string(U"a\u20AC\U0001F600"));
  PopLastCodepoint(text);
  EXPECT_EQ(DecodeUtf8(text), std::u32string(U"a\u20AC"));
  PopLastCodepoint(text);
  PopLastCodepoint(text);
  // The text is already empty here, and removing from it must leave it empty.
  PopLastCodepoint(text);
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace engine
