/*
 * Lays out a string and paints it as glyph quads from an atlas, with an optional outline and
 * caret. Paint asks layout() for the lines, which LayoutIn rebuilds only when its key no longer
 * matches the fields, the box or the wrapping. Parsing buffers are shared by the cached layout and
 * preferredSize, but each has its own result.
 */
#include "platform/ui/text.h"

#include "platform/ui/rect_transform.h"

#include <array>
#include <cmath>

namespace engine {
namespace {

constexpr float kCaretWidth = 0.08f;  // of the font size

// The eight directions an outline copy is drawn in, around the glyph.
constexpr std::array<glm::vec2, 8> kOutlineDirections{glm::vec2(1, 0),
                                                      glm::vec2(-1, 0),
                                                      glm::vec2(0, 1),
                                                      glm::vec2(0, -1),
                                                      glm::vec2(0.7071f, 0.7071f),
                                                      glm::vec2(-0.7071f, 0.7071f),
                                                      glm::vec2(0.7071f, -0.7071f),
                                                      glm::vec2(-0.7071f, -0.7071f)};

}  // namespace

// Holds what the glyph positions depend on. A new field that affects layout must be compared here
// and stored in LayoutIn, or stale lines would be returned. Colours, the outline and the caret are
// left out because Paint reads them afresh.
bool Text::LayoutKey::Matches(const Text& field, glm::vec2 boxSize, bool wrapLines) const {
  return text == field.text && fontSize == field.fontSize && box == boxSize &&
         alignment.horizontal == field.alignment.horizontal &&
         alignment.vertical == field.alignment.vertical && richText == field.richText &&
         wrap == wrapLines && lineSpacing == field.lineSpacing;
}

void Text::Characters() const {
  if (richText) {
    ParseRichText(text, chars_, scratch_);
  } else {
    PlainText(text, chars_, scratch_);
  }
}

// The returned reference points at the cache, so the next call that misses overwrites what it
// refers to.
const TextLayout& Text::LayoutIn(glm::vec2 box, bool wrapLines) const {
  if (cached_ && cachedKey_.Matches(*this, box, wrapLines)) return cachedLayout_;
  Characters();
  TextLayoutParams params;
  params.fontSize = fontSize;
  params.boxSize = box;
  params.alignment = alignment;
  params.wrap = wrapLines;
  params.lineSpacing = lineSpacing;
  LayoutText(chars_, Font::Default(), params, cachedLayout_);
  // Assigned field by field: the text keeps the room it has.
  cachedKey_.text = text;
  cachedKey_.fontSize = fontSize;
  cachedKey_.box = box;
  cachedKey_.alignment = alignment;
  cachedKey_.richText = richText;
  cachedKey_.wrap = wrapLines;
  cachedKey_.lineSpacing = lineSpacing;
  cached_ = true;
  return cachedLayout_;
}

const TextLayout& Text::layout() const {
  const RectTransform* rect = rectTransform();
  return LayoutIn(rect ? rect->size() : glm::vec2(0.0f), wrap);
}

glm::vec2 Text::preferredSize() const {
  TextLayoutParams params;
  params.fontSize = fontSize;
  // Without wrapping only explicit line breaks count, so the zero box size in params does not
  // affect the measured size.
  params.wrap = false;
  params.lineSpacing = lineSpacing;
  Characters();
  // Writing to measured_ leaves the cached layout valid, so measuring does not force Paint to lay
  // out again. The measurement itself is repeated on each call.
  LayoutText(chars_, Font::Default(), params, measured_);
  return measured_.size;
}

void Text::Paint(UiPainter& painter, const ElementPlacement& placement) const {
  const RectTransform* rect = rectTransform();
  if (!rect) return;
  const TextLayout& lines = layout();
  const Color shaded = ShadedColor(placement);
  const Rect box = rect->rect();
  // Size 30 at scale 0.75 is 22.5 pixels, which rounds to 23; texel then shrinks the quads by
  // 22.5/23 so the text keeps its exact size. The minimum of 1 also protects that division.
  const int pixelsPerEm = std::max(1, static_cast<int>(std::lround(fontSize * placement.scale.y)));
  GlyphAtlas& glyphs = painter.GlyphsAt(pixelsPerEm);
  // Glyphs are rasterised at whole pixel sizes; this maps their texels to window pixels.
  const glm::vec2 texel = placement.scale * (fontSize / static_cast<float>(pixelsPerEm));

  const auto glyphRect = [&](const PlacedGlyph& placed, const AtlasGlyph& glyph, glm::vec2 shift) {
    const glm::vec2 pen = placement.pivot + (box.min + placed.pen) * placement.scale + shift;
    // Glyph.top is measured up from the baseline, so subtracting the height gives the lower edge:
    // top 20 and height 24 start the quad 4 texels below the baseline.
    return UiRect{pen.x + glyph.left * texel.x, pen.y + (glyph.top - glyph.region.height) * texel.y,
                  glyph.region.width * texel.x, glyph.region.height * texel.y};
  };

  // All outline copies are added before any face, so a glyph's outline does not land on top of its
  // neighbour's face. Each glyph costs eight extra quads.
  if (outlineWidth > 0 && outlineColor.a > 0) {
    // Multiplying by the text's alpha makes the outline fade together with it.
    const Color outline = WithAlpha(outlineColor, outlineColor.a * shaded.a);
    const float width = outlineWidth * placement.scale.y;
    for (const glm::vec2& direction : kOutlineDirections) {
      for (const PlacedGlyph& placed : lines.glyphs) {
        const AtlasGlyph& glyph = glyphs.Glyph(placed.codepoint);
        painter.AddFromAtlas(placement, glyphRect(placed, glyph, direction * width), outline,
                             glyphs.atlas(), glyph.region);
      }
    }
  }
  for (const PlacedGlyph& placed : lines.glyphs) {
    const AtlasGlyph& glyph = glyphs.Glyph(placed.codepoint);
    const Color color =
        placed.tint ? WithAlpha(*placed.tint * stateTint, placed.tint->a * shaded.a) : shaded;
    painter.AddFromAtlas(placement, glyphRect(placed, glyph, {0, 0}), color, glyphs.atlas(),
                         glyph.region);
  }
  if (showCaret) {
    const FontLineMetrics& metrics = Font::Default().lineMetrics();
    const glm::vec2 end = box.min + lines.end;
    // Descent is signed: at size 30, an ascent of 0.9 and a descent of -0.2 give a caret from 6
    // below the baseline to 27 above.
    const Rect caret{{end.x, end.y + metrics.descent * fontSize},
                     {fontSize * kCaretWidth, (metrics.ascent - metrics.descent) * fontSize}};
    painter.Add(placement, placement.ToPixels(caret), shaded);
  }
}

}  // namespace engine
