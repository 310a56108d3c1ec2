/*
 * Packs small one-byte-per-texel bitmaps into one growing buffer. Add fills a shelf from left to
 * right, opens a new one when the row is full, and enlarges the buffer before copying if the
 * bitmap would not fit.
 */
#include "platform/ui/alpha_atlas.h"

#include <algorithm>
#include <cassert>
#include <cstring>
#include <utility>

namespace engine {

AlphaAtlas::AlphaAtlas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, 0) {
  assert(width > 0 && height > 0 && "an atlas needs a size");
}

AtlasRegion AlphaAtlas::Add(int width, int height, const unsigned char* coverage) {
  // An empty bitmap gets an empty region and leaves the revision alone.
  if (width <= 0 || height <= 0) return AtlasRegion{};
  if (width + 2 * kPadding > width_) GrowTo(width + 2 * kPadding, height_);
  // At width 512 with shelfX_ 500, a 12-wide bitmap needs 500 + 12 + 1 = 513 and so opens a new
  // shelf.
  if (shelfX_ + width + kPadding > width_) {
    shelfY_ += shelfHeight_ + kPadding;
    shelfX_ = kPadding;
    shelfHeight_ = 0;
  }
  int neededHeight = height_;
  while (shelfY_ + height + kPadding > neededHeight) neededHeight *= 2;
  if (neededHeight != height_) GrowTo(width_, neededHeight);

  const AtlasRegion region{shelfX_, shelfY_, width, height};
  for (int row = 0; row < height; ++row) {
    std::memcpy(&pixels_[static_cast<size_t>(region.y + row) * width_ + region.x],
                coverage + static_cast<size_t>(row) * width, static_cast<size_t>(width));
  }
  shelfX_ += width + kPadding;
  shelfHeight_ = std::max(shelfHeight_, height);
  ++revision_;
  return region;
}

void AlphaAtlas::GrowTo(int width, int height) {
  std::vector<unsigned char> grown(static_cast<size_t>(width) * height, 0);
  for (int row = 0; row < height_; ++row) {
    // The row stride changes with the width, so rows are copied singly; each texel keeps its x and
    // y.
    std::memcpy(&grown[static_cast<size_t>(row) * width],
                &pixels_[static_cast<size_t>(row) * width_], static_cast<size_t>(width_));
  }
  pixels_ = std::move(grown);
  width_ = width;
  height_ = height;
  ++revision_;
}

}  // namespace engine
