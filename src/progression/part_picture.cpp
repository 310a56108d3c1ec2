/*
 * Measures the parts' front rectangles, scales them to fit the element and builds one image per
 * part under a single frame object. Show and ShowBareHead both build through Add, which only
 * records each part's own colour; SetTint then paints the images, so it must follow every build.
 * The tint is kept across pictures, and Clear drops the old frame before a new one is made.
 */
#include "progression/part_picture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/trigonometric.hpp>

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/ui/rect_transform.h"

namespace game {
namespace {

constexpr float kFill = 0.9f;  // of the element the picture may use
const engine::Color kBareHead{1, 1, 1, 0.55f};

// Counter-clockwise about the origin: (1, 0) turned by 90 degrees becomes (0, 1).
glm::vec2 Turned(glm::vec2 point, float degrees) {
  const float radians = glm::radians(degrees);
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {c * point.x - s * point.y, s * point.x + c * point.y};
}

engine::SpriteShape FrontShape(PrimitiveShape shape) {
  switch (shape) {
    case PrimitiveShape::Sphere:
      return engine::SpriteShape::kCircle;
    case PrimitiveShape::Cone:
      return engine::SpriteShape::kTriangle;
    case PrimitiveShape::Box:
    case PrimitiveShape::Capsule:
    case PrimitiveShape::Cylinder:
      break;
  }
  // Boxes, capsules and cylinders share this value; a capsule gets its round ends from the corner
  // radius given in Show.
  return engine::SpriteShape::kNone;
}

// Starts inside out, so the first point added sets both corners. With no points it stays that way,
// which is why Show handles an empty list before measuring.
struct Bounds {
  glm::vec2 min{std::numeric_limits<float>::max()};
  glm::vec2 max{std::numeric_limits<float>::lowest()};
  void Add(glm::vec2 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
};

// The box, in the picture's frame, that holds every part's front rectangle once the whole
// picture is turned by `degrees`.
Bounds PictureBounds(std::span<const ShapePart> parts, float degrees) {
  Bounds bounds;
  for (const ShapePart& part : parts) {
    const glm::vec2 half{part.Size.x / 2, part.Size.y / 2};
    for (const glm::vec2 corner :
         {glm::vec2(-1, -1), glm::vec2(1, -1), glm::vec2(-1, 1), glm::vec2(1, 1)}) {
      // The order matches the element tree: a part turns about its own centre, is moved by its
      // offset, and then turns with the frame. A 2 by 1 part turned by 90 degrees therefore
      // measures 1 by 2.
      const glm::vec2 local = Turned(corner * half, part.Rotation.z);
      bounds.Add(Turned(glm::vec2(part.Offset.x, part.Offset.y) + local, degrees));
    }
  }
  return bounds;
}

// Anchors and pivot sit in the middle, so positions count from the parent's centre and turns go
// about the element's own centre.
engine::RectTransform& CentredElement(const char* name, engine::Transform& parent, glm::vec2 size) {
  engine::RectTransform& rect = engine::CreateUiElement(name, &parent);
  rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect.pivot = {0.5f, 0.5f};
  rect.sizeDelta = size;
  return rect;
}

}  // namespace

void PartPicture::Clear() {
  // The part images are children of the frame, so only the frame is destroyed here.
  if (frame_) engine::Destroy(*frame_);
  frame_ = nullptr;
  parts_.clear();
}

void PartPicture::Show(std::span<const ShapePart> parts, float degrees) {
  Clear();
  if (parts.empty()) {
    ShowBareHead();
    return;
  }
  const glm::vec2 room = gameObject().GetComponent<engine::RectTransform>()->size() * kFill;
  const Bounds bounds = PictureBounds(parts, degrees);
  // The small floor keeps the scale's division away from zero when the parts have no width or
  // height.
  const glm::vec2 extent = glm::max(bounds.max - bounds.min, glm::vec2(1e-4f));
  // The tighter direction decides, which keeps the proportions. In a 100 by 100 element the room
  // is 90 by 90; a picture of 2 by 1 gets min(45, 90) = 45.
  const float scale = std::min(room.x / extent.x, room.y / extent.y);

  // The frame turns the parts; it sits so that the turned picture's centre is the element's.
  engine::RectTransform& frame = CentredElement("Picture", transform(), {0, 0});
  // The bounds were taken after the turn, so their centre needs no further rotation. Bounds from
  // (0, 0) to (2, 1) at scale 45 move the frame by (-45, -22.5).
  frame.SetAnchoredPosition(-(bounds.min + bounds.max) * 0.5f * scale);
  frame.transform().SetLocalEulerAngles({0, 0, degrees});
  frame_ = &frame.gameObject();
  for (const ShapePart& part : parts) {
    const glm::vec2 size = glm::vec2(part.Size.x, part.Size.y) * scale;
    const float rounding = part.Shape == PrimitiveShape::Capsule ? std::min(size.x, size.y) / 2 : 0;
    Add(frame.transform(), FrontShape(part.Shape), glm::vec2(part.Offset.x, part.Offset.y) * scale,
        size, part.Rotation.z, part.Color, rounding);
  }
  SetTint(tint_);
}

void PartPicture::ShowBareHead() {
  const glm::vec2 room = gameObject().GetComponent<engine::RectTransform>()->size() * kFill;
  const float side = std::min(room.x, room.y) * 0.7f;
  engine::RectTransform& frame = CentredElement("Picture", transform(), {0, 0});
  frame_ = &frame.gameObject();
  Add(frame.transform(), engine::SpriteShape::kRing, {0, 0}, glm::vec2(side), 0, kBareHead);
  // The bar is as long as the ring is wide, and its radius is half its thickness, which rounds the
  // ends.
  Add(frame.transform(), engine::SpriteShape::kNone, {0, 0}, {side, side * 0.12f}, -45, kBareHead,
      side * 0.06f);
  SetTint(tint_);
}

void PartPicture::Add(engine::Transform& frame, engine::SpriteShape shape, glm::vec2 at,
                      glm::vec2 size, float degrees, engine::Color color, float cornerRadius) {
  engine::RectTransform& rect = CentredElement("Part", frame, size);
  rect.SetAnchoredPosition(at);
  rect.transform().SetLocalEulerAngles({0, 0, degrees});
  engine::Image& image = rect.gameObject().AddComponent<engine::Image>();
  image.sprite = engine::Sprite::Shape(shape);
  image.cornerRadius = cornerRadius;
  // Lets taps pass through the picture to the control it lies on.
  image.raycastTarget = false;
  parts_.push_back({&image, color});
}

void PartPicture::SetTint(engine::Color tint) {
  tint_ = tint;
  for (const DrawnPart& part : parts_) {
    // Multiplies the recorded colour, not the image's current one, so repeated tints do not build
    // up.
    if (part.image) part.image->color = part.color * tint;
  }
}

}  // namespace game
