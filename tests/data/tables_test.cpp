/*
 * Checks lookups in the content tables: by type, where the first row in list order wins and a miss
 * gives a null pointer, and by position for the levels.
 */
#include "data/tables.h"

#include <gtest/gtest.h>

namespace game {
namespace {

WeaponParams Weapon(WeaponType type, float reach) {
  WeaponParams weapon;
  weapon.Type = type;
  weapon.Reach = reach;
  return weapon;
}

TEST(Tables, FindReturnsTheFirstMatchInListOrder) {
  WeaponDb weapons;
  // The two Gladius rows differ only in reach, so a reach of 2 shows that the earlier one was
  // found.
  weapons.Data = {Weapon(WeaponType::Katana, 1), Weapon(WeaponType::Gladius, 2),
                  Weapon(WeaponType::Gladius, 3)};
  const WeaponParams* found = weapons.Find(WeaponType::Gladius);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Reach, 2.0f);
}

TEST(Tables, FindMissesAreEmpty) {
  EXPECT_EQ(WeaponDb{}.Find(WeaponType::SafetyFoil), nullptr);
  CosmeticDb hats;
  // One row of another type makes this a miss in a table that is not empty.
  hats.Data.resize(1);  // the None hat
  EXPECT_EQ(hats.Find(HatTypes::Crown), nullptr);
  EXPECT_EQ(StageDb{}.Find(StageType::PVP), nullptr);
  EXPECT_EQ(SkinDb{}.Find(SkinType::Brute), nullptr);
  EXPECT_EQ(PowerUpDb{}.Find(PowerUpTypes::Armor), nullptr);
  // An undeclared value is an ordinary miss.
  EXPECT_EQ(hats.Find(static_cast<HatTypes>(42)), nullptr);
}

TEST(Tables, LevelDbGetsByPosition) {
  LevelDb levels;
  levels.Data = {LevelData{"Dungeon", {}}, LevelData{"Forest", {}}};
  EXPECT_EQ(levels.Get(1).SkyMaterial, "Forest");
}

}  // namespace
}  // namespace game
