/*
 * Loads a TrueType face through stb_truetype and answers layout questions in ems and drawing
 * requests in pixels. Load reads the file, prepares the face and its fallback glyph, and only then
 * builds a Font, whose constructor caches the line metrics. Later queries map a codepoint to a
 * glyph first, and all but HasGlyph use the fallback for characters the face lacks.
 */
#include "platform/ui/font.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#include <cstdio>
#include <cstdlib>

#include "platform/storage/text_file.h"

namespace engine {

struct Font::Face {
  // Must stay alive and unchanged for as long as info is used; resizing it would leave info
  // pointing at freed memory.
  std::vector<unsigned char> data;  // stbtt_fontinfo points into it
  stbtt_fontinfo info{};
  float unitsPerEm = 1;
  int fallbackGlyph = 0;
};

const char* Font::DefaultFile() {
  return RIPOSTE_FONT_FILE;
}

const Font& Font::Default() {
  // A function-local static, so loading happens on the first call only, even when threads race to
  // it.
  static const std::unique_ptr<Font> font = [] {
    std::string error;
    std::unique_ptr<Font> loaded = Load(DefaultFile(), error);
    if (!loaded) {
      std::fprintf(stderr, "riposte: cannot load the UI font: %s\n", error.c_str());
      std::abort();
    }
    return loaded;
  }();
  return *font;
}

std::unique_ptr<Font> Font::Load(const std::string& path, std::string& error) {
  auto face = std::make_unique<Face>();
  Result<std::string> bytes = ReadTextFile(path, ReadLimit::kFont);
  if (!bytes) {
    error = bytes.error();
    return nullptr;
  }
  face->data.assign(bytes.value().begin(), bytes.value().end());
  // Index 0 picks the first font, which also covers collection files holding several.
  const int offset = stbtt_GetFontOffsetForIndex(face->data.data(), 0);
  if (offset < 0 || !stbtt_InitFont(&face->info, face->data.data(), offset)) {
    error = path + ": not a TrueType font";
    return nullptr;
  }
  // The scale for a one-pixel em is 1 / unitsPerEm, so its inverse recovers the units: 1/2048
  // gives 2048.
  face->unitsPerEm = 1.0f / stbtt_ScaleForMappingEmToPixels(&face->info, 1.0f);
  // U+FFFD is the Unicode replacement character; '?' stands in when the face has none. If both are
  // absent the index stays 0, the face's own missing-glyph shape.
  face->fallbackGlyph = stbtt_FindGlyphIndex(&face->info, 0xFFFD);
  if (face->fallbackGlyph == 0) face->fallbackGlyph = stbtt_FindGlyphIndex(&face->info, '?');
  return std::unique_ptr<Font>(new Font(std::move(face)));
}

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {
  int ascent = 0, descent = 0, lineGap = 0;
  stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &lineGap);
  const float perUnit = 1.0f / face_->unitsPerEm;
  lineMetrics_ = {ascent * perUnit, descent * perUnit, lineGap * perUnit};
}

Font::~Font() = default;

int Font::GlyphIndex(char32_t codepoint) const {
  const int glyph = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint));
  return glyph != 0 ? glyph : face_->fallbackGlyph;
}

// Asks the face directly, since GlyphIndex would hide a missing character behind the fallback.
bool Font::HasGlyph(char32_t codepoint) const {
  return stbtt_FindGlyphIndex(&face_->info, static_cast<int>(codepoint)) != 0;
}

float Font::Advance(char32_t codepoint) const {
  int advance = 0, leftBearing = 0;
  stbtt_GetGlyphHMetrics(&face_->info, GlyphIndex(codepoint), &advance, &leftBearing);
  // An advance of 1024 units at 2048 per em is 0.5, or 20 at font size 40.
  return advance / face_->unitsPerEm;
}

float Font::Kerning(char32_t left, char32_t right) const {
  return stbtt_GetGlyphKernAdvance(&face_->info, GlyphIndex(left), GlyphIndex(right)) /
         face_->unitsPerEm;
}

GlyphBitmap Font::Rasterize(char32_t codepoint, float pixelsPerEm) const {
  const int glyph = GlyphIndex(codepoint);
  const float scale = pixelsPerEm / face_->unitsPerEm;
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  stbtt_GetGlyphBitmapBox(&face_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
  GlyphBitmap bitmap;
  bitmap.width = x1 - x0;
  bitmap.height = y1 - y0;
  bitmap.left = x0;
  // A box starting at y0 = -30 reaches 30 pixels above the baseline, hence top = 30.
  bitmap.top = -y0;  // stb's boxes are y down
  // Glyphs without ink, such as a space, end here with zero offsets and no coverage; their width
  // still comes from Advance.
  if (bitmap.width <= 0 || bitmap.height <= 0) return GlyphBitmap{};
  bitmap.coverage.resize(static_cast<size_t>(bitmap.width) * bitmap.height);
  stbtt_MakeGlyphBitmap(&face_->info, bitmap.coverage.data(), bitmap.width, bitmap.height,
                        bitmap.width, scale, scale, glyph);
  return bitmap;
}

}  // namespace engine
