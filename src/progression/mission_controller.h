#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/enums.h"
#include "data/records.h"

namespace game {

// Counts reported events on the held missions, which live in the saved record. Nothing is saved
// here: the progress reaches the file with the next save made anywhere in the game.
class MissionController : public Singleton<MissionController> {
 public:
  std::vector<game::MissionData> MissionData;  // the catalogue; ids equal positions

  // Adds `progress` to every held mission (claimed or not) that counts `type`.
  void AddProgress(MissionType type, int progress);
  // Sets every held mission that counts `type` to `progress`.
  void SetProgress(MissionType type, int progress);

 private:
  // The held missions whose definition counts `type`; a held id outside the catalogue counts
  // nothing.
  std::vector<PlayerMissionData*> HeldCounting(MissionType type);
};

}  // namespace game
