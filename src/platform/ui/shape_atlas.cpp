/*
 * Turns mathematical outlines into antialiased coverage masks packed in one atlas. ShapeDistance
 * picks a formula built from the helpers above it, and the ShapeAtlas constructor samples it at
 * each texel centre of every shape that ShapeUsesMask accepts. All formulas work in the unit box
 * with y up and are negative inside, which is what the coverage step relies on.
 */
#include "platform/ui/shape_atlas.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float halfWidth) {
  const glm::vec2 along = b - a;
  // Clamping t to the ends gives the stroke round caps. The points a and b must differ, or this
  // divides by zero.
  const float t = std::clamp(glm::dot(p - a, along) / glm::dot(along, along), 0.0f, 1.0f);
  return glm::length(p - a - along * t) - halfWidth;
}

float Box(glm::vec2 p, glm::vec2 halfSize) {
  const glm::vec2 d = glm::abs(p) - halfSize;
  // The first term is zero inside the box and the second is zero outside. At the centre of a
  // {0.85, 0.22} box the result is -0.22, the distance to the nearest side.
  return glm::length(glm::max(d, glm::vec2(0.0f))) + std::min(std::max(d.x, d.y), 0.0f);
}

float Plus(glm::vec2 p) {
  return std::min(Box(p, {0.85f, 0.22f}), Box(p, {0.22f, 0.85f}));
}

float Sign(float v) {
  return v < 0.0f ? -1.0f : (v > 0.0f ? 1.0f : 0.0f);
}

// The exact distances below follow Inigo Quilez's well-known 2D distance functions, scaled and
// centred to fill the unit box.
float Star(glm::vec2 p) {
  constexpr float kRadius = 0.95f;
  constexpr float kInnerFraction = 0.45f;
  const glm::vec2 k1{0.809016994f, -0.587785252f};
  const glm::vec2 k2{-k1.x, k1.y};
  // The tips lie at 0.95 above and about 0.77 below the star's own centre; after this shift they
  // reach about 0.86 both ways.
  p.y += 0.09f;  // centre the star's height
  p.x = std::abs(p.x);
  // This reflection and the next fold the five arms onto one, so a single edge has to be measured.
  p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
  p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
  p.x = std::abs(p.x);
  p.y -= kRadius;
  const glm::vec2 ba = kInnerFraction * glm::vec2(-k1.y, k1.x) - glm::vec2(0.0f, 1.0f);
  const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, kRadius);
  return glm::length(p - ba * h) * Sign(p.y * ba.x - p.x * ba.y);
}

float Heart(glm::vec2 p) {
  constexpr float kScale = 0.62f;
  glm::vec2 q = p * kScale + glm::vec2(0.0f, 0.52f);
  q.x = std::abs(q.x);
  float distance = 0.0f;
  if (q.y + q.x > 1.0f) {
    distance = glm::length(q - glm::vec2(0.25f, 0.75f)) - 0.35355339f;
  } else {
    const float toTop = glm::length(q - glm::vec2(0.0f, 1.0f));
    const float toDiagonal = glm::length(q - 0.5f * std::max(q.x + q.y, 0.0f));
    distance = std::min(toTop, toDiagonal) * Sign(q.x - q.y);
  }
  // The formula ran in coordinates shrunk by kScale, so its distance is enlarged again to unit-box
  // lengths.
  return distance / kScale;
}

float Triangle(glm::vec2 p) {
  constexpr float kSqrt3 = 1.7320508f;
  constexpr float kRadius = 0.85f;
  // The height runs from -0.49 to 0.98 before this shift and about 0.74 either way after it.
  p.y += kRadius / (2.0f * kSqrt3);  // centre the triangle's height
  p.x = std::abs(p.x) - kRadius;
  p.y += kRadius / kSqrt3;
  if (p.x + kSqrt3 * p.y > 0.0f) p = glm::vec2(p.x - kSqrt3 * p.y, -kSqrt3 * p.x - p.y) * 0.5f;
  p.x -= std::clamp(p.x, -2.0f * kRadius, 0.0f);
  return -glm::length(p) * Sign(p.y);
}

}  // namespace

bool ShapeUsesMask(SpriteShape shape) {
  switch (shape) {
    case SpriteShape::kNone:
    case SpriteShape::kCircle:
    case SpriteShape::kRoundedSquare:
    case SpriteShape::kCoin:
      return false;
    // A new shape lands here and gets a mask, so it also needs a case in ShapeDistance; the
    // fallback distance of 1 would leave its mask blank.
    default:
      return true;
  }
}

float ShapeDistance(SpriteShape shape, glm::vec2 p) {
  switch (shape) {
    case SpriteShape::kStar:
      return Star(p);
    case SpriteShape::kHeart:
      return Heart(p);
    case SpriteShape::kCheck:
      return std::min(Segment(p, {-0.7f, 0.05f}, {-0.2f, -0.5f}, 0.16f),
                      Segment(p, {-0.2f, -0.5f}, {0.75f, 0.6f}, 0.16f));
    case SpriteShape::kCross: {
      // Rotates by 45 degrees without changing lengths: (0.5, 0.5) becomes (0.707, 0), which lies
      // on the horizontal bar.
      const glm::vec2 turned = glm::vec2(p.x + p.y, p.y - p.x) * 0.70710678f;
      return Plus(turned);
    }
    case SpriteShape::kChevron:
      return std::min(Segment(p, {-0.3f, 0.7f}, {0.35f, 0.0f}, 0.17f),
                      Segment(p, {0.35f, 0.0f}, {-0.3f, -0.7f}, 0.17f));
    case SpriteShape::kTriangle:
      return Triangle(p);
    case SpriteShape::kDiamond:
      // The factor brings the slope across an edge close to 1, so the antialiased rim stays about
      // one texel wide.
      return (std::abs(p.x) / 0.72f + std::abs(p.y) / 0.95f - 1.0f) * 0.57f;
    case SpriteShape::kPlus:
      return Plus(p);
    case SpriteShape::kRing:
      return std::abs(glm::length(p) - 0.72f) - 0.2f;
    default:
      return 1.0f;
  }
}

ShapeAtlas::ShapeAtlas() : atlas_(512, 256) {
  constexpr float kTexelsPerUnit = kShapeSize * 0.5f;
  std::vector<unsigned char> mask(kShapeSize * kShapeSize);
  for (int index = 0; index < kSpriteShapeCount; ++index) {
    const auto shape = static_cast<SpriteShape>(index);
    if (!ShapeUsesMask(shape)) continue;
    for (int row = 0; row < kShapeSize; ++row) {
      for (int column = 0; column < kShapeSize; ++column) {
        // Texel centres; rows run top to bottom, the shape's y runs up.
        const glm::vec2 p{(column + 0.5f) / kTexelsPerUnit - 1.0f,
                          1.0f - (row + 0.5f) / kTexelsPerUnit};
        // The distance in texels becomes a ramp one texel wide: an outline through the texel
        // centre gives 0.5, stored as 128, and half a texel inside gives full coverage.
        const float coverage =
            std::clamp(0.5f - ShapeDistance(shape, p) * kTexelsPerUnit, 0.0f, 1.0f);
        mask[row * kShapeSize + column] =
            static_cast<unsigned char>(std::lround(coverage * 255.0f));
      }
    }
    regions_[index] = atlas_.Add(kShapeSize, kShapeSize, mask.data());
  }
}

}  // namespace engine
