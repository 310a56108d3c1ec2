#pragma once

#include "data/name_db.h"
#include "data/tables.h"
#include "data/upgrade_cost_db.h"

namespace game {

// Every authored table, as loaded at start-up. The scene's DbMgr hands them out; they are
// read-only once loaded.
struct DataTables {
  game::WeaponDb WeaponDb;
  game::SkinDb SkinDb;
  game::LevelDb LevelDb;
  game::StageDb StageDb;
  game::PowerUpDb PowerUpDb;
  game::NameDb NameDb;
  game::AttackDb AttackDb;
  game::CosmeticDb CosmeticDb;
  game::PlayerColorDb PlayerColorDb;
  game::UpgradeCostDb UpgradeCostDb;   // prices the three upgrade tracks
  game::UpgradeCostDb CosmeticCostDb;  // prices hats

  // Run when the holder first becomes active: until then NameDb.Data is empty.
  void Activate() { NameDb.ParseData(); }
};

}  // namespace game
