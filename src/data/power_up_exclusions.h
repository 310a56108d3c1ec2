#pragma once

#include <span>

#include "data/enums.h"

namespace game {

// Power-up types a card selection never deals, in the order the card screen lists them. The
// content check uses the same lists to make sure every selection can fill its slots.
inline std::span<const PowerUpTypes> PowerUpExclusions(SelectionType selection) {
  static constexpr PowerUpTypes kFree[] = {PowerUpTypes::GrowWeapon};
  static constexpr PowerUpTypes kAd[] = {PowerUpTypes::HeartDrop, PowerUpTypes::HeartHeal,
                                         PowerUpTypes::GoldDigger};
  switch (selection) {
    case SelectionType::Free:
      return kFree;
    case SelectionType::Ad:
      return kAd;
    case SelectionType::Chapter:
      break;
  }
  return {};
}

}  // namespace game
