#pragma once

#include <string>
#include <vector>

#include "data/enums.h"
#include "save/save_data.h"

namespace game {

struct GameContent;

// Most missions a player holds at once.
inline constexpr int kHeldMissions = 3;
// Most duel tickets a player holds.
inline constexpr int kMostTickets = 3;

// The ranges every saved number is brought into. Each is far beyond what play reaches, and
// low enough that the game's sums and products of them (health from upgrades, an enemy's
// health scaled by the chapter, a reward) stay well inside an int.
struct SavedRanges {
  static constexpr int kMostCount = 1'000'000'000;  // launches, sections, offers, coins, wins
  static constexpr int kMostChapter = 9'999;
  static constexpr int kMostSection = 999;
  static constexpr int kMostUpgrade = 1'000;
  static constexpr int kMostHealth = 1'000'000;  // current health and armour
  static constexpr float kMostUnlockProgress = 100;
  static constexpr std::size_t kLongestName = 32;  // bytes of UTF-8
  static constexpr std::size_t kMostPowerUps = 100;
};

// What the content allows the saved record to point at. A saved file is outside input: it may
// come from an older game, be edited by hand or be damaged.
struct SaveBounds {
  int paletteSize = 1;
  int missionCount = 0;
  std::vector<WeaponType> weapons;  // types in the weapon table
  std::vector<HatTypes> hats;       // types in the hat table
  std::vector<PowerUpTypes> powerUps;

  static SaveBounds From(const GameContent& content);
};

// Brings every saved number into its range (see SavedRanges) and every value that the game
// later uses as a position in a table into its table, so that no saved file can crash the
// game or overflow its arithmetic. Returns one line per correction made.
std::vector<std::string> BringIntoRange(SaveData& save, const SaveBounds& bounds);

}  // namespace game
