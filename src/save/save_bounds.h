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

// Brings every value that the game later uses as a position in a table back into range, so
// that no saved file can crash the game. Returns one line per correction made.
std::vector<std::string> BringIntoRange(SaveData& save, const SaveBounds& bounds);

}  // namespace game
