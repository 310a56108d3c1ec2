#pragma once

#include <cassert>
#include <vector>

#include "data/records.h"
#include "data/template_params.h"

// The authored tables. Each keeps its rows in content order; code only reads them.
namespace game {

// The first row whose Type equals `type`, in list order; nullptr when none matches, which
// callers must handle (a saved weapon can be missing from a newer table).
template <class Row, class Type>
const Row* FindByType(const std::vector<Row>& rows, Type type) {
  for (const Row& row : rows) {
    if (row.Type == type) return &row;
  }
  return nullptr;
}

struct WeaponDb {
  std::vector<WeaponParams> Data;
  const WeaponParams* Find(WeaponType type) const { return FindByType(Data, type); }
};

struct SkinDb {
  std::vector<SkinParams> Data;
  const SkinParams* Find(SkinType type) const { return FindByType(Data, type); }
};

struct StageDb {
  std::vector<StageParams> Data;
  const StageParams* Find(StageType type) const { return FindByType(Data, type); }
};

struct PowerUpDb {
  std::vector<PowerUpData> Data;
  const PowerUpData* Find(PowerUpTypes type) const { return FindByType(Data, type); }
};

struct CosmeticDb {
  std::vector<HatParams> Data;
  const HatParams* Find(HatTypes type) const { return FindByType(Data, type); }
};

// Chapters; the index is the chapter number from 0.
struct LevelDb {
  std::vector<LevelData> Data;
  // Callers keep `id` in range (the level flow draws a valid chapter when the saved one is not).
  const LevelData& Get(int id) const {
    assert(id >= 0 && id < static_cast<int>(Data.size()) && "chapter index out of range");
    return Data[static_cast<std::size_t>(id)];
  }
};

// Recorded attack paths, reached by index.
struct AttackDb {
  std::vector<RecordedAttackData> Data;
};

// Body colours, reached by the saved CurrentColor.
struct PlayerColorDb {
  std::vector<Color> Data;
};

}  // namespace game
