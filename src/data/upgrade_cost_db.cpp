/*
 * Prices a level from the authored table, or past its end from a growth formula that needs the
 * table's last entry.
 */
#include "data/upgrade_cost_db.h"

#include <cassert>
#include <cmath>
#include <limits>

namespace game {

int UpgradeCostDb::GetCost(int level) const {
  assert(!Data.empty() && "a price table needs at least one price");
  if (level < 0) level = 0;
  if (level < static_cast<int>(Data.size())) return Data[static_cast<std::size_t>(level)];
  return GetMaxCost(level);
}

int UpgradeCostDb::GetMaxCost(int level) const {
  assert(!Data.empty() && "a price table needs at least one price");
  // With a multiplier of 1.2, level 3 gives floor(17.28) = 17, so a last price of 100 makes 117.
  const float growth = std::floor(10.0f * std::pow(MaxMultiplier, static_cast<float>(level)));
  const double total = static_cast<double>(growth) + Data.back();
  constexpr int kLargest = std::numeric_limits<int>::max();
  if (!(total < static_cast<double>(kLargest))) return kLargest;  // also catches infinity
  return static_cast<int>(growth) + Data.back();
}

}  // namespace game
