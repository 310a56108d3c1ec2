/*
 * Rasterises glyphs on first use and keeps them, with one atlas for each pixel size.
 */
#include "platform/ui/glyph_atlas.h"

#include <algorithm>

namespace engine {

const AtlasGlyph& GlyphAtlas::Glyph(char32_t codepoint) {
  if (const auto found = glyphs_.find(codepoint); found != glyphs_.end()) return found->second;
  const GlyphBitmap bitmap = font_->Rasterize(codepoint, static_cast<float>(pixelsPerEm_));
  AtlasGlyph glyph;
  // A blank glyph gets an empty region but is still stored, so it is not rasterised again.
  glyph.region = atlas_.Add(bitmap.width, bitmap.height, bitmap.coverage.data());
  glyph.left = bitmap.left;
  glyph.top = bitmap.top;
  // References to unordered_map elements survive rehashing, so earlier results stay valid as
  // glyphs are added.
  return glyphs_.emplace(codepoint, glyph).first->second;
}

GlyphAtlas& GlyphAtlasCache::AtSize(int pixelsPerEm) {
  pixelsPerEm = std::max(pixelsPerEm, 1);
  return atlases_.try_emplace(pixelsPerEm, *font_, pixelsPerEm).first->second;
}

}  // namespace engine
