/*
 * Pins the price curve at its edges: authored prices come back as they are, levels past the list
 * grow from them, and out-of-range levels clamp instead of failing.
 */
#include "data/upgrade_cost_db.h"

#include <limits>

#include <gtest/gtest.h>

namespace game {
namespace {

TEST(UpgradeCostDb, AuthoredPricesThenGrowthOnTopOfTheLast) {
  const UpgradeCostDb costs{{10, 20, 40}, 1.2f};
  struct Case {
    int level;
    int cost;
  };
  // Levels index the list from zero, so level 2 reads 40, the last authored price; 3 and 4 lie
  // beyond it.
  for (const Case& c : {Case{0, 10}, Case{2, 40}, Case{3, 57}, Case{4, 60}}) {
    EXPECT_EQ(costs.GetCost(c.level), c.cost) << "level " << c.level;
  }
  EXPECT_EQ(costs.GetMaxCost(3), 57);
}

TEST(UpgradeCostDb, DefaultMultiplierIsOnePointTwo) {
  // Exact equality needs the f suffix: 1.2 as a double differs from 1.2f.
  EXPECT_EQ(UpgradeCostDb{}.MaxMultiplier, 1.2f);
}

TEST(UpgradeCostDb, NegativeLevelPricesAsTheFirst) {
  const UpgradeCostDb costs{{10, 20}, 1.2f};
  EXPECT_EQ(costs.GetCost(-5), 10);
}

TEST(UpgradeCostDb, AbsurdLevelsSaturateInsteadOfOverflowing) {
  const UpgradeCostDb costs{{10, 20}, 1.2f};
  EXPECT_EQ(costs.GetCost(200), std::numeric_limits<int>::max());
  EXPECT_EQ(costs.GetCost(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
  // Guards the other side: a cap that cut in too early would fail here.
  EXPECT_LT(costs.GetCost(100), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace game
