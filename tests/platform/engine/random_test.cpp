/*
 * Checks the engine's random numbers from the raw bits upwards: the sequence a seed gives, the two
 * static functions that turn bits into a unit float and a unit float into a range, then the int
 * and float draws themselves. The int maximum is exclusive while the float maximum can be reached,
 * and two table-driven suites hold the edge cases of each. Each generator is seeded with a
 * constant, so the statistical checks see the same draws on each run.
 */
#include "platform/engine/random.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cstdint>
#include <set>

namespace engine {
namespace {

// The widest int table row has 720 values, so 20,000 draws give each about 28 chances to appear,
// which makes missing an end very unlikely.
constexpr int kDraws = 20'000;

TEST(Random, MatchesTheReferenceGenerator) {
  // PCG32's published demo output for seed 42 on stream 54: a port or a compiler that
  // changes the numbers would change every seeded game.
  Random random(42);
  for (const uint32_t expected :
       {0xa15c02b7u, 0x7b47f409u, 0xba1d3330u, 0x83d2f293u, 0xbfa4784bu, 0xcbed606eu}) {
    EXPECT_EQ(random.NextBits(), expected);
  }
}

TEST(Random, SameSeedSameSequence) {
  Random first(7);
  Random second(7);
  Random other(8);
  // Unrelated draws from 1000 values agree about once in 1000, so 100 rounds should differ nearly
  // every time; the limit of 90 leaves room for chance matches.
  int differences = 0;
  for (int i = 0; i < 100; ++i) {
    const int drawn = first.Range(0, 1000);
    EXPECT_EQ(drawn, second.Range(0, 1000));
    EXPECT_EQ(first.Range(-1.0f, 1.0f), second.Range(-1.0f, 1.0f));
    differences += drawn != other.Range(0, 1000);
    // Gives this generator a second draw per round as well, matching the int and float draws of
    // the other two.
    other.Value();
  }
  EXPECT_GT(differences, 90);
}

TEST(Random, SeedRestartsTheSequence) {
  Random random(3);
  // A braced list is evaluated left to right, so the array holds the three draws in the order they
  // were made.
  const std::array<uint32_t, 3> start = {random.NextBits(), random.NextBits(), random.NextBits()};
  random.Seed(3);
  for (const uint32_t expected : start) EXPECT_EQ(random.NextBits(), expected);
}

struct IntRangeCase {
  int min, max;
  // Both ends are inclusive here, unlike max: the row -360 to 360 must reach 359 and no further.
  int lowest, highest;  // what enough draws must reach
};

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, CoversTheRangeAndNeverReturnsTheMaximum) {
  const IntRangeCase& c = GetParam();
  Random random(11);
  std::set<int> seen;
  // The ASSERT checks end the test at the first bad draw instead of reporting thousands. The set
  // is sorted, so its first and last elements are the extremes seen.
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Range(c.min, c.max);
    ASSERT_GE(value, c.lowest);
    ASSERT_LE(value, c.highest);
    seen.insert(value);
  }
  EXPECT_EQ(*seen.begin(), c.lowest);
  EXPECT_EQ(*seen.rbegin(), c.highest);
}

// With reversed bounds the result is the first argument, not the smaller one: 5 to 3 gives 5.
INSTANTIATE_TEST_SUITE_P(Table, RandomIntRange,
                         testing::Values(IntRangeCase{0, 1, 0, 0}, IntRangeCase{0, 3, 0, 2},
                                         IntRangeCase{-1, 1, -1, 0},
                                         IntRangeCase{-360, 360, -360, 359},
                                         IntRangeCase{1, 10, 1, 9},
                                         // an empty range gives its minimum
                                         IntRangeCase{5, 5, 5, 5}, IntRangeCase{5, 3, 5, 5},
                                         IntRangeCase{INT_MAX, INT_MIN, INT_MAX, INT_MAX}));

// INT_MAX - INT_MIN does not fit in an int, so a width computed in signed arithmetic would
// overflow. Requiring both signs catches a result stuck in one half of the range.
TEST(Random, WidestIntRangeStaysInside) {
  Random random(5);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    const int value = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

// 0x100 is the smallest input above zero and 0xfffffeff the largest below one, which leaves the
// top 24 bits to decide the value. One itself is a possible result.
TEST(Random, UnitFromBitsReachesBothEnds) {
  EXPECT_EQ(Random::UnitFromBits(0), 0.0f);
  EXPECT_EQ(Random::UnitFromBits(0xffu), 0.0f);  // the low bits do not count
  EXPECT_EQ(Random::UnitFromBits(0xffffffffu), 1.0f);
  EXPECT_LT(Random::UnitFromBits(0xfffffeffu), 1.0f);
  EXPECT_GT(Random::UnitFromBits(0x100u), 0.0f);
}

struct FloatRangeCase {
  float min, max;
};

class RandomFloatRange : public ::testing::TestWithParam<FloatRangeCase> {};

TEST_P(RandomFloatRange, EndsAreExactAndDrawsStayInside) {
  const auto [min, max] = GetParam();
  EXPECT_EQ(Random::MapUnitToRange(min, max, 0.0f), min);
  EXPECT_EQ(Random::MapUnitToRange(min, max, 1.0f), max);
  const float low = std::min(min, max);
  const float high = std::max(min, max);
  // The smallest nonzero unit, the middle and the largest unit below one: values beside the ends
  // are where rounding could step outside the range.
  for (const float unit : {Random::UnitFromBits(0x100u), 0.5f, Random::UnitFromBits(0xfffffeffu)}) {
    const float value = Random::MapUnitToRange(min, max, unit);
    EXPECT_GE(value, low);
    EXPECT_LE(value, high);
  }
  Random random(13);
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.Range(min, max);
    ASSERT_GE(value, low);
    ASSERT_LE(value, high);
  }
}

// Reversed float bounds are walked downwards, so 1 to -1 starts at 1 and ends at -1, whereas the
// int version stays at its minimum. Equal bounds leave 2 as the only allowed value.
INSTANTIATE_TEST_SUITE_P(Table, RandomFloatRange,
                         testing::Values(FloatRangeCase{0.0f, 1.0f}, FloatRangeCase{0.5f, 1.0f},
                                         FloatRangeCase{0.75f, 2.0f}, FloatRangeCase{0.25f, 0.65f},
                                         FloatRangeCase{3.0f, 6.0f}, FloatRangeCase{-1.5f, 1.5f},
                                         // min + (max - min) rounds past max here
                                         FloatRangeCase{-0.2f, 0.9f},
                                         // and short of it here
                                         FloatRangeCase{-10.0f, 0.37f}, FloatRangeCase{2.0f, 2.0f},
                                         FloatRangeCase{1.0f, -1.0f}));

TEST(Random, ValueSpreadsOverZeroToOne) {
  Random random(17);
  // Both start at the opposite end, so the first draw replaces them. About 20 of the 20,000 draws
  // should fall within 0.001 of each end.
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.Value();
    lowest = std::min(lowest, value);
    highest = std::max(highest, value);
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LT(lowest, 0.001f);
  EXPECT_LE(highest, 1.0f);
  EXPECT_GT(highest, 0.999f);
}

TEST(Random, SharedIsOneSeedableSource) {
  Random::Shared().Seed(99);
  const int first = Random::Shared().Range(0, 1'000'000);
  Random::Shared().Seed(99);
  EXPECT_EQ(Random::Shared().Range(0, 1'000'000), first);
  EXPECT_EQ(&Random::Shared(), &Random::Shared());
}

}  // namespace
}  // namespace engine
