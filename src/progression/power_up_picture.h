#pragma once

#include <string_view>

#include "platform/engine/component.h"

namespace game {

// A power-up's picture, drawn in the interface's own shapes: the element holds one child per
// picture, named as the power-up table names its sprites, and shows only the one asked for.
class PowerUpPicture : public engine::Component {
 public:
  // An unknown name shows no picture rather than a wrong one.
  void Show(std::string_view sprite);
};

}  // namespace game
