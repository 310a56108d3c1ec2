/*
 * Splits styled characters into lines, then places each visible glyph on a baseline. LineBreaker
 * stores lines as index ranges into the caller's text, and LayoutText walks those ranges twice,
 * first for the block size and then for pen positions. Widths and pens use the same advances and
 * kerning, so alignment agrees with where the glyphs land.
 */
#include "platform/ui/text_layout.h"

#include <algorithm>

namespace engine {
namespace {

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t';
}

// Breaks the text into `lines`, which it clears first.
class LineBreaker {
 public:
  LineBreaker(std::span<const StyledChar> text, const Font& font, const TextLayoutParams& params,
              std::vector<TextLine>& lines)
      : text_(text), font_(font), params_(params), lines_(lines) {}

  void Break() {
    lines_.clear();
    size_t paragraphStart = 0;
    // The loop runs one past the end to close the last paragraph. Empty text therefore still gives
    // one empty line, and a trailing line break gives an empty last line.
    for (size_t i = 0; i <= text_.size(); ++i) {
      if (i == text_.size() || text_[i].codepoint == U'\n') {
        BreakParagraph(paragraphStart, i);
        paragraphStart = i + 1;
      }
    }
  }

  float Width(size_t begin, size_t end) const {
    while (end > begin && IsSpace(text_[end - 1].codepoint)) --end;
    float width = 0;
    for (size_t i = begin; i < end; ++i) {
      width += font_.Advance(text_[i].codepoint);
      // Kerning is added only between characters of the same range, so a pair split by a line
      // break contributes none.
      if (i + 1 < end) width += font_.Kerning(text_[i].codepoint, text_[i + 1].codepoint);
    }
    return width * params_.fontSize;
  }

 private:
  bool Fits(size_t begin, size_t end) const {
    // The small tolerance absorbs rounding, so a box as wide as the measured text does not wrap.
    return !params_.wrap || Width(begin, end) <= params_.boxSize.x + 1e-3f;
  }

  void Emit(size_t begin, size_t end) { lines_.push_back({begin, end, Width(begin, end)}); }

  void BreakParagraph(size_t begin, size_t end) {
    size_t lineStart = begin;
    size_t i = begin;
    while (i < end) {
      size_t wordEnd = i;
      while (wordEnd < end && !IsSpace(text_[wordEnd].codepoint)) ++wordEnd;
      while (wordEnd < end && IsSpace(text_[wordEnd].codepoint)) ++wordEnd;
      // A word is taken with the spaces after it. If four equal characters fit, "aa bb" breaks
      // into [0, 3) and [3, 5), and the space stays on the first line.
      if (!Fits(lineStart, wordEnd) && lineStart != i) {
        Emit(lineStart, i);
        lineStart = i;
      }
      // A word wider than the box on its own breaks between characters.
      while (!Fits(lineStart, wordEnd)) {
        // Taking at least one character moves the line forward even in a box narrower than a
        // character. What remains of the word can share its line with the next word.
        size_t split = lineStart + 1;
        while (split < wordEnd && Fits(lineStart, split + 1)) ++split;
        Emit(lineStart, split);
        lineStart = split;
      }
      i = wordEnd;
    }
    Emit(lineStart, end);
  }

  std::span<const StyledChar> text_;
  const Font& font_;
  const TextLayoutParams& params_;
  std::vector<TextLine>& lines_;
};

}  // namespace

TextLayout LayoutText(std::span<const StyledChar> text, const Font& font,
                      const TextLayoutParams& params) {
  TextLayout layout;
  LayoutText(text, font, params, layout);
  return layout;
}

void LayoutText(std::span<const StyledChar> text, const Font& font, const TextLayoutParams& params,
                TextLayout& layout) {
  LineBreaker(text, font, params, layout.lines).Break();
  const std::vector<TextLine>& lines = layout.lines;
  const FontLineMetrics& metrics = font.lineMetrics();
  const float lineHeight = metrics.LineHeight() * params.fontSize * params.lineSpacing;

  layout.glyphs.clear();
  layout.size = {0, 0};
  layout.end = {0, 0};
  layout.lineCount = static_cast<int>(lines.size());
  layout.size.y = lineHeight * static_cast<float>(lines.size());
  for (const TextLine& line : lines) layout.size.x = std::max(layout.size.x, line.width);

  // Free space goes negative when the text is taller than the box, which makes it overflow. With
  // 100 high, 60 of text and a factor of 0.5, the block starts at 20.
  const float blockBottom =
      (params.boxSize.y - layout.size.y) * FreeSpaceBelow(params.alignment.vertical);
  float baseline =
      blockBottom + layout.size.y - (metrics.ascent + metrics.lineGap * 0.5f) * params.fontSize;
  for (const TextLine& line : lines) {
    float penX = (params.boxSize.x - line.width) * FreeSpaceBefore(params.alignment.horizontal);
    for (size_t i = line.begin; i < line.end; ++i) {
      const char32_t c = text[i].codepoint;
      if (!IsSpace(c)) layout.glyphs.push_back({c, {penX, baseline}, text[i].tint});
      // Spaces produce no glyph but still move the pen, trailing ones included, so a caret follows
      // a typed space.
      penX += font.Advance(c) * params.fontSize;
      if (i + 1 < line.end) penX += font.Kerning(c, text[i + 1].codepoint) * params.fontSize;
    }
    layout.end = {penX, baseline};
    baseline -= lineHeight;
  }
}

}  // namespace engine
