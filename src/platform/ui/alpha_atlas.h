#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// A rectangle of texels inside an atlas, rows counted from the top of the bitmap.
struct AtlasRegion {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

// A single-channel coverage texture that small bitmaps (glyphs, procedural shapes) are packed
// into on shelves. It grows by doubling its height, which keeps every region where it was;
// `revision` changes with every addition so the texture's owner knows when to upload again.
class AlphaAtlas {
 public:
  static constexpr int kPadding = 1;  // clear texels around each region against filter bleed

  explicit AlphaAtlas(int width = 512, int height = 256);

  // `coverage` holds width*height bytes, rows top to bottom.
  AtlasRegion Add(int width, int height, const unsigned char* coverage);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<unsigned char>& pixels() const { return pixels_; }
  std::uint64_t revision() const { return revision_; }

 private:
  void GrowTo(int width, int height);

  int width_;
  int height_;
  std::vector<unsigned char> pixels_;
  int shelfX_ = kPadding;
  int shelfY_ = kPadding;
  int shelfHeight_ = 0;
  std::uint64_t revision_ = 0;
};

}  // namespace engine
