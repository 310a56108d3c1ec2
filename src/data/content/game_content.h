#pragma once

#include <string_view>
#include <vector>

#include "data/data_tables.h"
#include "data/records.h"
#include "data/template_params.h"

namespace game {

// Number of cards a power-up selection deals; the card screen's layout has this many slots and
// the power-up table must hold enough distinct types to fill them.
inline constexpr int kPowerUpCardSlots = 3;

// Everything authored, as loaded and checked at start-up.
struct GameContent {
  DataTables Tables;
  std::vector<MissionData> Missions;  // the missions catalogue; ids equal positions
  LevelData PvpArena;                 // the chapter every duel is played in
  std::vector<EnemyParams> Enemies;   // enemy templates, called by name from the sections
  std::vector<ThemeLook> Themes;      // one look per stage theme
  WeaponParams SuperWeapon;           // held while the super weapon is active
  SkinType PlayerSkin = SkinType::Blob;

  const EnemyParams* FindEnemy(std::string_view name) const;
  const ThemeLook* FindTheme(StageTheme theme) const;
};

}  // namespace game
