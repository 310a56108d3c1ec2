/*
 * Turns an image into one quad for the painter, or two for a coin. The shape decides whether the
 * quad samples the shape atlas or is a plain or textured rectangle with rounded corners; fill,
 * outline and shadow are then applied the same way to both kinds. Local lengths are scaled to
 * pixels on the way.
 */
#include "platform/ui/image.h"

#include "platform/ui/rect_transform.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kRoundedSquareRadius = 0.22f;  // of the shorter side
constexpr float kCoinRimInset = 0.14f;         // of the shorter side
constexpr float kCoinRimShade = 0.72f;

float ShorterSide(const UiRect& rect) {
  return std::min(rect.width, rect.height);
}

// Takes the margin off both sides: a 100 by 100 rectangle inset by 14 becomes 72 by 72, moved by
// 14 on each axis.
UiRect Inset(const UiRect& rect, float by) {
  return {rect.x + by, rect.y + by, rect.width - 2 * by, rect.height - 2 * by};
}

}  // namespace

void Image::Paint(UiPainter& painter, const ElementPlacement& placement) const {
  const RectTransform* rect = rectTransform();
  // Without a rectangle there is nowhere to draw, so nothing is added.
  if (!rect) return;
  const UiRect pixels = placement.ToPixels(rect->rect());
  const Color shaded = ShadedColor(placement);
  // The vertical scale serves for radii, outline and shadow in both directions, which keeps
  // corners round.
  const float unit = placement.scale.y;

  UiQuad* quad = nullptr;
  if (ShapeUsesMask(sprite.shape)) {
    const ShapeAtlas& shapes = painter.shapes();
    quad = &painter.AddFromAtlas(placement, pixels, shaded, shapes.atlas(),
                                 shapes.Region(sprite.shape));
  } else {
    // The body of a coin is its darker rim. The shade multiplies alpha too, so the original alpha
    // is put back.
    const Color body =
        sprite.shape == SpriteShape::kCoin ? WithAlpha(shaded * kCoinRimShade, shaded.a) : shaded;
    quad = &painter.Add(placement, pixels, body);
    quad->texture = sprite.texture;
    quad->uv = sprite.uv;
    switch (sprite.shape) {
      case SpriteShape::kCircle:
      case SpriteShape::kCoin:
        // Half the shorter side rounds the ends fully: 80 by 60 pixels gives a radius of 30.
        quad->cornerRadius = ShorterSide(pixels) * 0.5f;
        break;
      case SpriteShape::kRoundedSquare:
        quad->cornerRadius = ShorterSide(pixels) * kRoundedSquareRadius;
        break;
      default:
        quad->cornerRadius = cornerRadius * unit;
        break;
    }
  }
  quad->fillAmount = fillAmount;
  quad->fillMethod = fillMethod;
  quad->outlineWidth = outlineWidth * unit;
  // Outline and shadow keep their own colour but fade with the image, including the alpha of the
  // groups above.
  quad->outlineColor = WithAlpha(outlineColor, outlineColor.a * shaded.a);
  quad->shadowColor = WithAlpha(shadowColor, shadowColor.a * shaded.a);
  quad->shadowOffset = shadowOffset * unit;
  quad->shadowSoftness = shadowSoftness * unit;

  // The bright face is added after the rim so that it lies on top. A 100-pixel coin has a 72-pixel
  // face with radius 36.
  if (sprite.shape == SpriteShape::kCoin) {
    const UiRect face = Inset(pixels, ShorterSide(pixels) * kCoinRimInset);
    UiQuad& inner = painter.Add(placement, face, shaded);
    inner.cornerRadius = ShorterSide(face) * 0.5f;
    inner.fillAmount = fillAmount;
    inner.fillMethod = fillMethod;
  }
}

}  // namespace engine
