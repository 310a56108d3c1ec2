/*
 * Checks BringIntoRange against a small, fixed set of content limits. The table-driven test
 * damages a default record as each row says, repairs it, and compares the whole record with the
 * row's expected result, so a repair that disturbs an unrelated field fails too. The second test
 * passes a record whose values sit on or inside the limits and expects no change. Both look at the
 * returned lines as well: a repair must report something, and an untouched record must report
 * nothing.
 */
#include "save/save_bounds.h"

#include <climits>
#include <functional>
#include <limits>

#include <gtest/gtest.h>

#include "save/save_test_support.h"

namespace game {
namespace {

// The limits put the rows below just past an edge: with 4 colours, 3 is the last valid index and 4
// the first bad one; with 18 missions, ids 0 to 17 are valid. The tables hold SafetyFoil and None,
// which the rows expect as replacements, and leave out Cactus, IcePick, Jason, Viking and BigHead,
// which the rows use as unknown entries.
SaveBounds SmallContent() {
  SaveBounds bounds;
  bounds.paletteSize = 4;
  bounds.missionCount = 18;
  bounds.weapons = {WeaponType::SafetyFoil, WeaponType::Katana, WeaponType::Gladius};
  bounds.hats = {HatTypes::None, HatTypes::Crown};
  bounds.powerUps = {PowerUpTypes::Healing, PowerUpTypes::Damage, PowerUpTypes::Armor};
  return bounds;
}

// One row of the table. Since the expectation starts from the damaged record, a row names only the
// fields that the repair should change.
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
         // Id 18 equals the mission count, so it is the first id past the end. It is dropped, and
         // mission 1 keeps its reward of 5.
         s.PlayerMissionData = {{1, 0, false, 5}, {18, 0, false, 6}};
       },
       [](SaveData& s) {
         s.PlayerMissionData = {{1, 0, false, 5}};
       }},
      {"negative mission id",
       [](SaveData& s) {
         // Dropping the only mission leaves an empty list; no replacement is put in.
         s.PlayerMissionData = {{-1, 0, false, 5}};
       },
       [](SaveData& s) { s.PlayerMissionData.clear(); }},
      {"more than three missions",
       [](SaveData& s) {
         // These ids are all valid, so only the length is wrong. The first three stay in their
         // order.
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
         // Cactus is unknown and the second Katana is a repeat. SafetyFoil is not added, because a
         // known weapon is still left; the next row covers the list that would end up empty.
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
      // Counters at the top of an int would overflow on the next increment; they keep their
      // progress at the top of their range instead.
      {"counters at the largest int",
       [](SaveData& s) {
         s.LaunchCount = s.TotalLevel = s.Attempts = s.Currency = INT_MAX;
         s.ColorsSwitched = s.WeaponOffers = s.HatOffers = s.DuelOffers = s.DuelWins = INT_MAX;
       },
       [](SaveData& s) {
         s.LaunchCount = s.TotalLevel = s.Attempts = s.Currency = SavedRanges::kMostCount;
         s.ColorsSwitched = s.WeaponOffers = s.HatOffers = s.DuelOffers = s.DuelWins =
             SavedRanges::kMostCount;
       }},
      {"chapters and sections past their range",
       [](SaveData& s) {
         // A chapter or section that is too high drops to the top of its range, not to 0 as a bad
         // colour does.
         s.CurrentLevel = s.BestChapter = INT_MAX;
         s.CurrentSection = s.BestSection = 1'000'000;
       },
       [](SaveData& s) {
         s.CurrentLevel = s.BestChapter = SavedRanges::kMostChapter;
         s.CurrentSection = s.BestSection = SavedRanges::kMostSection;
       }},
      {"upgrades past their range",
       [](SaveData& s) { s.HealthUpgrade = s.DamageUpgrade = s.MoneyUpgrade = INT_MAX; },
       [](SaveData& s) {
         s.HealthUpgrade = s.DamageUpgrade = s.MoneyUpgrade = SavedRanges::kMostUpgrade;
       }},
      {"health and armour past their range or negative",
       [](SaveData& s) {
         // One row covers both ends: the value that is too high stops at the maximum and the
         // negative one rises to 0.
         s.CurrentHealth = INT_MAX;
         s.CurrentArmor = INT_MIN;
       },
       [](SaveData& s) {
         s.CurrentHealth = SavedRanges::kMostHealth;
         s.CurrentArmor = 0;
       }},
      {"unlock progress that is not a finite number in range",
       [](SaveData& s) { s.UnlockProgress = std::numeric_limits<float>::infinity(); },
       [](SaveData& s) { s.UnlockProgress = 0; }},
      {"unlock progress past its range", [](SaveData& s) { s.UnlockProgress = 3e38f; },
       [](SaveData& s) { s.UnlockProgress = SavedRanges::kMostUnlockProgress; }},
      {"mission progress and reward past their range",
       [](SaveData& s) {
         // Id 1 is known, so the mission itself stays and only its numbers are clamped.
         s.PlayerMissionData = {{1, INT_MAX, false, INT_MIN}};
       },
       [](SaveData& s) {
         s.PlayerMissionData = {{1, SavedRanges::kMostCount, false, 0}};
       }},
      // The name is cut at a character boundary: "é" is two bytes and is not split.
      {"a name far too long",
       [](SaveData& s) {
         // The two bytes of "é" are at offsets 31 and 32, so a cut after 32 bytes would fall
         // between them. Dropping the whole character leaves the 31 letters.
         s.Name = std::string(31, 'a') + "\xc3\xa9" + std::string(1'000'000, 'b');
       },
       [](SaveData& s) { s.Name = std::string(31, 'a'); }},
      {"a million power-ups",
       [](SaveData& s) { s.CurrentPowerUps.assign(1'000'000, PowerUpTypes::Damage); },
       [](SaveData& s) { s.CurrentPowerUps.resize(SavedRanges::kMostPowerUps); }},
      {"a million owned weapons, all repeats",
       [](SaveData& s) { s.UnlockedWeapons.assign(1'000'000, WeaponType::Katana); },
       [](SaveData& s) { s.UnlockedWeapons = {WeaponType::Katana}; }},
  };
  for (const Case& c : cases) {
    // All rows share the same assertions, so the row's name has to appear in a failure message.
    SCOPED_TRACE(c.name);
    SaveData save;
    c.damage(save);
    // The copy is taken before the repair, which changes the record in place. Taken afterwards, it
    // would already hold the repaired values and hide unwanted changes.
    SaveData expected = save;
    c.expected(expected);
    const std::vector<std::string> lines = BringIntoRange(save, SmallContent());
    EXPECT_EQ(save, expected);
    EXPECT_FALSE(lines.empty());
  }
}

// Several values sit exactly on a limit: colour 3 of 4, mission ids 0 and 17 of 18, three
// missions, the longest name and the highest count. A check that is off by one would change one of
// them and fail here.
TEST(SaveBounds, AValidRecordIsLeftAlone) {
  SaveData save;
  save.CurrentLevel = 9;  // past the chapter list: the level flow draws a chapter itself
  save.CurrentSection = 12;
  save.CurrentColor = 3;
  save.UnlockedWeapons = {WeaponType::SafetyFoil, WeaponType::Gladius};
  save.CurrentPowerUps = {PowerUpTypes::Damage, PowerUpTypes::Damage};
  save.PlayerMissionData = {{0}, {17}, {5}};
  save.Name = std::string(SavedRanges::kLongestName, 'n');
  save.LaunchCount = save.Currency = SavedRanges::kMostCount;
  // Progress above 1 is valid, so the repair must not treat this field as a fraction from 0 to 1.
  save.UnlockProgress = 1.5f;
  const SaveData before = save;
  EXPECT_TRUE(BringIntoRange(save, SmallContent()).empty());
  EXPECT_EQ(save, before);
}

}  // namespace
}  // namespace game
