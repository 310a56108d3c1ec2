#include "save/save_bounds.h"

#include <functional>

#include <gtest/gtest.h>

#include "save/save_test_support.h"

namespace game {
namespace {

SaveBounds SmallContent() {
  SaveBounds bounds;
  bounds.paletteSize = 4;
  bounds.missionCount = 18;
  bounds.weapons = {WeaponType::SafetyFoil, WeaponType::Katana, WeaponType::Gladius};
  bounds.hats = {HatTypes::None, HatTypes::Crown};
  bounds.powerUps = {PowerUpTypes::Healing, PowerUpTypes::Damage, PowerUpTypes::Armor};
  return bounds;
}

struct Case {
  std::string name;
  std::function<void(SaveData&)> damage;
  std::function<void(SaveData&)> expected;  // applied to the damaged copy
};

TEST(SaveBounds, OutOfRangeValuesAreBroughtIntoRange) {
  const std::vector<Case> cases = {
      {"level below 0", [](SaveData& s) { s.CurrentLevel = -3; },
       [](SaveData& s) { s.CurrentLevel = 0; }},
      {"section below 0", [](SaveData& s) { s.CurrentSection = -1; },
       [](SaveData& s) { s.CurrentSection = 0; }},
      {"colour past the palette", [](SaveData& s) { s.CurrentColor = 4; },
       [](SaveData& s) { s.CurrentColor = 0; }},
      {"colour below 0", [](SaveData& s) { s.CurrentColor = -1; },
       [](SaveData& s) { s.CurrentColor = 0; }},
      {"mission id past the catalogue",
       [](SaveData& s) {
         s.PlayerMissionData = {{1, 0, false, 5}, {18, 0, false, 6}};
       },
       [](SaveData& s) {
         s.PlayerMissionData = {{1, 0, false, 5}};
       }},
      {"negative mission id",
       [](SaveData& s) {
         s.PlayerMissionData = {{-1, 0, false, 5}};
       },
       [](SaveData& s) { s.PlayerMissionData.clear(); }},
      {"more than three missions",
       [](SaveData& s) {
         s.PlayerMissionData = {{1}, {2}, {3}, {4}, {5}};
       },
       [](SaveData& s) {
         s.PlayerMissionData = {{1}, {2}, {3}};
       }},
      {"weapon missing from the table", [](SaveData& s) { s.CurrentWeapon = WeaponType::Cactus; },
       [](SaveData& s) { s.CurrentWeapon = WeaponType::SafetyFoil; }},
      {"undeclared weapon", [](SaveData& s) { s.CurrentWeapon = static_cast<WeaponType>(77); },
       [](SaveData& s) { s.CurrentWeapon = WeaponType::SafetyFoil; }},
      {"unknown and repeated owned weapons",
       [](SaveData& s) {
         s.UnlockedWeapons = {WeaponType::Katana, WeaponType::Cactus, WeaponType::Katana};
       },
       [](SaveData& s) { s.UnlockedWeapons = {WeaponType::Katana}; }},
      {"no known owned weapon", [](SaveData& s) { s.UnlockedWeapons = {WeaponType::IcePick}; },
       [](SaveData& s) { s.UnlockedWeapons = {WeaponType::SafetyFoil}; }},
      {"hat missing from the table", [](SaveData& s) { s.CurrentHat = HatTypes::Jason; },
       [](SaveData& s) { s.CurrentHat = HatTypes::None; }},
      {"unknown owned hats", [](SaveData& s) { s.UnlockedHats = {HatTypes::Viking}; },
       [](SaveData& s) { s.UnlockedHats = {HatTypes::None}; }},
      {"unknown power-up",
       [](SaveData& s) {
         s.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::BigHead, PowerUpTypes::Damage};
       },
       // Repeats are how power-ups stack, so only the unknown one goes.
       [](SaveData& s) {
         s.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Damage};
       }},
      {"negative upgrade levels",
       [](SaveData& s) { s.HealthUpgrade = s.DamageUpgrade = s.MoneyUpgrade = -2; },
       [](SaveData& s) { s.HealthUpgrade = s.DamageUpgrade = s.MoneyUpgrade = 0; }},
      {"negative currency", [](SaveData& s) { s.Currency = -50; },
       [](SaveData& s) { s.Currency = 0; }},
      {"too many tickets", [](SaveData& s) { s.Tickets = 40; }, [](SaveData& s) { s.Tickets = 3; }},
      {"negative tickets", [](SaveData& s) { s.Tickets = -1; }, [](SaveData& s) { s.Tickets = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SaveData save;
    c.damage(save);
    SaveData expected = save;
    c.expected(expected);
    const std::vector<std::string> lines = BringIntoRange(save, SmallContent());
    EXPECT_EQ(save, expected);
    EXPECT_FALSE(lines.empty());
  }
}

TEST(SaveBounds, AValidRecordIsLeftAlone) {
  SaveData save;
  save.CurrentLevel = 9;  // past the chapter list: the level flow draws a chapter itself
  save.CurrentSection = 12;
  save.CurrentColor = 3;
  save.UnlockedWeapons = {WeaponType::SafetyFoil, WeaponType::Gladius};
  save.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Damage};
  save.PlayerMissionData = {{0}, {17}, {5}};
  const SaveData before = save;
  EXPECT_TRUE(BringIntoRange(save, SmallContent()).empty());
  EXPECT_EQ(save, before);
}

}  // namespace
}  // namespace game
