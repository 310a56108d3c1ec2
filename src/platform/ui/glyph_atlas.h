#pragma once

#include "platform/ui/alpha_atlas.h"
#include "platform/ui/font.h"

#include <map>
#include <unordered_map>

namespace engine {

// A glyph's place in the atlas and its offset from the pen on the baseline (pixels, y up).
struct AtlasGlyph {
  AtlasRegion region;
  int left = 0;
  int top = 0;
};

// Glyphs of one font rasterised at one whole pixel size, added the first time they are drawn.
class GlyphAtlas {
 public:
  GlyphAtlas(const Font& font, int pixelsPerEm) : font_(&font), pixelsPerEm_(pixelsPerEm) {}

  const AtlasGlyph& Glyph(char32_t codepoint);
  int pixelsPerEm() const { return pixelsPerEm_; }
  const AlphaAtlas& atlas() const { return atlas_; }

 private:
  const Font* font_;
  int pixelsPerEm_;
  AlphaAtlas atlas_;
  std::unordered_map<char32_t, AtlasGlyph> glyphs_;
};

// One atlas per pixel size, so text stays crisp at every size the screen asks for.
class GlyphAtlasCache {
 public:
  explicit GlyphAtlasCache(const Font& font) : font_(&font) {}

  GlyphAtlas& AtSize(int pixelsPerEm);
  // In size order, for uploading the textures that changed.
  const std::map<int, GlyphAtlas>& atlases() const { return atlases_; }

 private:
  const Font* font_;
  std::map<int, GlyphAtlas> atlases_;
};

}  // namespace engine
