#pragma once

#include <cmath>

namespace game {

// A real turned into a health, damage, heal or reward amount: the nearest integer, halves going
// to the even neighbour (2.5 gives 2, 3.5 gives 4).
[[nodiscard]] inline int RoundHalfEven(float value) {
  const float whole = std::floor(value);
  const float fraction = value - whole;
  int rounded = static_cast<int>(whole);
  if (fraction > 0.5f || (fraction == 0.5f && rounded % 2 != 0)) ++rounded;
  return rounded;
}

}  // namespace game
