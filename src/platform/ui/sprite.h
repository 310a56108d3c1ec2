#pragma once

#include "platform/render/ui_draw_list.h"

#include <cstdint>

namespace engine {

// The icon shapes the interface draws without image files. Rounded shapes (circle, rounded
// square, coin) are drawn by the renderer's rounded-rectangle shader and stay sharp at any
// size; the others are coverage masks from the shape atlas.
enum class SpriteShape : std::uint8_t {
  kNone,  // a plain (optionally rounded) rectangle
  kCircle,
  kRoundedSquare,
  kCoin,
  kStar,
  kHeart,
  kCheck,
  kCross,
  kChevron,   // pointing right
  kTriangle,  // pointing up
  kDiamond,
  kPlus,
  kRing,
};

inline constexpr int kSpriteShapeCount = static_cast<int>(SpriteShape::kRing) + 1;

// What an image shows: a procedural shape, or part of a texture (an icon rendered from a 3D
// template). A small value, copied freely; swapping a sprite is an assignment.
struct Sprite {
  SpriteShape shape = SpriteShape::kNone;
  TextureId texture = kNoTexture;
  UiRect uv{0, 0, 1, 1};

  static Sprite Shape(SpriteShape shape) { return {shape, kNoTexture, {0, 0, 1, 1}}; }
  static Sprite Texture(TextureId texture, UiRect uv = {0, 0, 1, 1}) {
    return {SpriteShape::kNone, texture, uv};
  }
  friend bool operator==(const Sprite& a, const Sprite& b) {
    return a.shape == b.shape && a.texture == b.texture && a.uv.x == b.uv.x && a.uv.y == b.uv.y &&
           a.uv.width == b.uv.width && a.uv.height == b.uv.height;
  }
};

}  // namespace engine
