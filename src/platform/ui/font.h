#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

// Vertical metrics in ems (multiply by the font size); y up from the baseline.
struct FontLineMetrics {
  float ascent;   // > 0
  float descent;  // < 0
  float lineGap;
  float LineHeight() const { return ascent - descent + lineGap; }
};

// A coverage bitmap of one glyph, rows top to bottom, and where it sits relative to the pen
// on the baseline, in pixels with y up.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;  // pen to the bitmap's left edge
  int top = 0;   // baseline to the bitmap's top edge
  std::vector<unsigned char> coverage;
};

// A TrueType face. Metrics are in ems so that layout works in any unit; only rasterising
// needs a pixel size. Characters the face lacks show as its replacement glyph.
class Font {
 public:
  // The face every text uses unless told otherwise (DejaVu Sans Bold).
  static const char* DefaultFile();
  // Loaded once from DefaultFile(); a missing file is a broken installation and aborts with
  // a message naming the file.
  static const Font& Default();

  // Reads a .ttf; on failure returns null and says why in `error`.
  static std::unique_ptr<Font> Load(const std::string& path, std::string& error);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const FontLineMetrics& lineMetrics() const { return lineMetrics_; }
  float Advance(char32_t codepoint) const;
  float Kerning(char32_t left, char32_t right) const;
  bool HasGlyph(char32_t codepoint) const;
  GlyphBitmap Rasterize(char32_t codepoint, float pixelsPerEm) const;

 private:
  struct Face;
  explicit Font(std::unique_ptr<Face> face);
  int GlyphIndex(char32_t codepoint) const;

  std::unique_ptr<Face> face_;
  FontLineMetrics lineMetrics_{};
};

}  // namespace engine
