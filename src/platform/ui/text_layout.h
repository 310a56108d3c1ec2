#pragma once

#include "platform/ui/alignment.h"
#include "platform/ui/font.h"
#include "platform/ui/rich_text.h"

#include <glm/vec2.hpp>

#include <span>
#include <vector>

namespace engine {

struct TextLayoutParams {
  float fontSize = 30;  // ems in the box's units
  glm::vec2 boxSize{0, 0};
  Alignment alignment;
  bool wrap = true;          // break lines wider than the box; text may still overflow below
  float lineSpacing = 1.0f;  // multiple of the font's line height
};

// A character placed on its line: the pen position on the baseline, in the box's units
// measured from the box's bottom-left corner.
struct PlacedGlyph {
  char32_t codepoint;
  glm::vec2 pen;
  std::optional<Color> tint;
};

// A line as a half-open range of the characters laid out, and its width without trailing
// spaces.
struct TextLine {
  size_t begin;
  size_t end;
  float width;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;  // visible characters only (no spaces or line breaks)
  std::vector<TextLine> lines;
  int lineCount = 0;
  glm::vec2 size{0, 0};  // widest line and the height of all lines
  glm::vec2 end{0, 0};   // the pen after the last character, where a caret goes
};

// Lays out the characters in the box: explicit '\n' breaks, word wrap at spaces (a word wider
// than the box breaks between characters), then each line aligned on its own.
TextLayout LayoutText(std::span<const StyledChar> text, const Font& font,
                      const TextLayoutParams& params);
// The same into `out`, reusing its room (for a field laid out again and again).
void LayoutText(std::span<const StyledChar> text, const Font& font, const TextLayoutParams& params,
                TextLayout& out);

}  // namespace engine
