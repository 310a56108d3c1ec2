#pragma once

#include "platform/engine/ref.h"
#include "platform/ui/color.h"
#include "platform/ui/image.h"

namespace game {

// What the customisation lists share: the worn item's border is green, the others' white.
inline void ShowWorn(const engine::Ref<engine::Image>& border, bool worn) {
  if (border) border->color = worn ? engine::Color{0, 1, 0, 1} : engine::colors::kWhite;
}

}  // namespace game
