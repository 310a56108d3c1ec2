#pragma once

#include "platform/ui/color.h"
#include "platform/ui/image.h"
#include "platform/ui/sprite.h"

namespace game {

// How a picture of the layout looks on an image: its shape and its tint. Offers switch their
// buttons between such faces as the player's balance changes.
struct ButtonFace {
  engine::Sprite Sprite;
  engine::Color Color = engine::colors::kWhite;

  void ApplyTo(engine::Image& image) const {
    image.sprite = Sprite;
    image.color = Color;
  }
};

}  // namespace game
