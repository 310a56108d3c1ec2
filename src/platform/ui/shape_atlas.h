#pragma once

#include "platform/ui/alpha_atlas.h"
#include "platform/ui/sprite.h"

#include <glm/vec2.hpp>

#include <array>

namespace engine {

// Signed distance to the outline of `shape` (negative inside) at `p` in the shape's unit box
// [-1,1]^2, y up. Shapes drawn by the rounded-rectangle shader have no mask and return 1.
float ShapeDistance(SpriteShape shape, glm::vec2 p);

// True for the shapes that need a coverage mask.
bool ShapeUsesMask(SpriteShape shape);

// Every masked shape rasterised once, antialiased, into one atlas.
class ShapeAtlas {
 public:
  static constexpr int kShapeSize = 128;  // texels per side

  ShapeAtlas();

  const AlphaAtlas& atlas() const { return atlas_; }
  // The shape's texels; empty for shapes without a mask.
  const AtlasRegion& Region(SpriteShape shape) const {
    return regions_[static_cast<size_t>(shape)];
  }

 private:
  AlphaAtlas atlas_;
  std::array<AtlasRegion, kSpriteShapeCount> regions_{};
};

}  // namespace engine
