/*
 * Checks which two weapons, one rare and one common, ChooseWeaponOffers picks from a table, given
 * the weapons owned and the number of earlier openings. The choice is random, so most tests run it
 * over many seeds, and the others leave it a single outcome or check only whether an offer exists.
 * An offer is a pointer that is null when no weapon of its kind is left. Table and Owned build the
 * input from plain numbers, where weapon n has type n and sits at index n - 1.
 */
#include "progression/weapon_offers.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

#include "platform/engine/random.h"

namespace game {
namespace {

// A table of twelve weapons in value order; the rare ones are those named in `rare`.
std::vector<WeaponParams> Table(std::initializer_list<int> rare) {
  std::vector<WeaponParams> table;
  for (int value = 1; value <= 12; ++value) {
    WeaponParams weapon;
    weapon.Type = static_cast<WeaponType>(value);
    weapon.Rare = std::find(rare.begin(), rare.end(), value) != rare.end();
    table.push_back(weapon);
  }
  return table;
}

std::vector<WeaponType> Owned(std::initializer_list<int> values) {
  std::vector<WeaponType> owned;
  for (int value : values) owned.push_back(static_cast<WeaponType>(value));
  return owned;
}

WeaponType TypeOf(const WeaponParams* weapon) {
  // A missing offer becomes None, so a failed comparison is reported as a test failure instead of
  // reading through null.
  return weapon ? weapon->Type : WeaponType::None;
}

TEST(WeaponOffers, TheFirstOpeningOffersTheTenthWeaponAsTheRareOne) {
  const std::vector<WeaponParams> table = Table({4, 10});
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random random(seed);
    // 0 earlier openings marks the first one.
    const WeaponOffers offers = ChooseWeaponOffers(table, Owned({1}), 0, random);
    // Weapon 4 is rare and locked as well, so a plain draw would pick it for some of the twenty
    // seeds.
    EXPECT_EQ(TypeOf(offers.Rare), table[9].Type);
  }
}

// The tenth weapon can already be owned (a duel's prize, a debug unlock): it is not offered
// again, and the rare offer is drawn as at any other opening.
TEST(WeaponOffers, AFirstOpeningWithTheTenthWeaponOwnedDrawsAnotherRareOne) {
  const std::vector<WeaponParams> table = Table({4, 10});
  engine::Random random(3);
  const WeaponOffers offers = ChooseWeaponOffers(table, Owned({1, 10}), 0, random);
  // With 10 owned, 4 is the one rare weapon left, so the result does not depend on the seed.
  EXPECT_EQ(TypeOf(offers.Rare), static_cast<WeaponType>(4));
}

// A common tenth weapon made the rare offer must not be offered as the common one too.
TEST(WeaponOffers, ACommonTenthWeaponIsNotOfferedTwice) {
  // No weapon is rare here, yet the first opening still puts the tenth in the rare place.
  const std::vector<WeaponParams> table = Table({});
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    engine::Random random(seed);
    const WeaponOffers offers = ChooseWeaponOffers(table, Owned({1}), 0, random);
    EXPECT_EQ(TypeOf(offers.Rare), table[9].Type);
    // Eleven weapons are locked and common, the tenth among them, so a draw that did not leave it
    // out would very likely hit it within forty seeds.
    EXPECT_NE(TypeOf(offers.Common), table[9].Type);
  }
}

TEST(WeaponOffers, OwnedWeaponsAreNeverOfferedAndEveryLockedOneCanBe) {
  const std::vector<WeaponParams> table = Table({4, 7, 10});
  // Leaves 4 and 10 as rare weapons and six common ones. Two hundred seeds are enough for each of
  // them to come up.
  const std::vector<WeaponType> owned = Owned({1, 2, 3, 7});
  std::set<WeaponType> rare;
  std::set<WeaponType> common;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random random(seed);
    const WeaponOffers offers = ChooseWeaponOffers(table, owned, 1, random);
    // Both pointers are read below, so a missing offer has to end the test here.
    ASSERT_TRUE(offers.Rare && offers.Common);
    rare.insert(offers.Rare->Type);
    common.insert(offers.Common->Type);
  }
  EXPECT_EQ(rare, (std::set<WeaponType>{static_cast<WeaponType>(4), static_cast<WeaponType>(10)}));
  EXPECT_EQ(common.size(), 6u);  // 5, 6, 8, 9, 11 and 12
  for (WeaponType type : owned) EXPECT_FALSE(common.contains(type));
}

TEST(WeaponOffers, AKindWithEveryWeaponOwnedHasNoOffer) {
  // The second row repeats the first at a first opening: the rule for the tenth weapon must not
  // bring back one that is owned.
  const struct {
    const char* name;
    std::vector<WeaponType> owned;
    int offers;
    bool rare;
    bool common;
  } cases[] = {
      {"every rare owned", Owned({1, 4, 10}), 1, false, true},
      {"every rare owned, first opening", Owned({1, 4, 10}), 0, false, true},
      {"every common owned", Owned({1, 2, 3, 5, 6, 7, 8, 9, 11, 12}), 3, true, false},
      {"everything owned", Owned({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), 3, false, false},
  };
  const std::vector<WeaponParams> table = Table({4, 10});
  for (const auto& c : cases) {
    engine::Random random(5);
    const WeaponOffers offers = ChooseWeaponOffers(table, c.owned, c.offers, random);
    EXPECT_EQ(offers.Rare != nullptr, c.rare) << c.name;
    EXPECT_EQ(offers.Common != nullptr, c.common) << c.name;
  }
}

}  // namespace
}  // namespace game
