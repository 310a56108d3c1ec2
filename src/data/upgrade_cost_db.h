#pragma once

#include <vector>

namespace game {

// A price table: authored prices for the first levels, then a geometric growth on top of the
// last authored price. Prices the three upgrade tracks and, as a second table, the hats.
struct UpgradeCostDb {
  std::vector<int> Data;  // at least one price (checked on load)
  float MaxMultiplier = 1.2f;

  // Data[level] while level is inside the table, else GetMaxCost(level). A negative level,
  // which only a damaged save could hold, prices as level 0.
  int GetCost(int level) const;
  // floor(10 * MaxMultiplier^level), in single precision, plus the last authored price;
  // saturates at the largest int instead of overflowing at absurd levels.
  int GetMaxCost(int level) const;
};

}  // namespace game
