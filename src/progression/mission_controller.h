#pragma once

#include <vector>

#include "core/singleton.h"
#include "data/enums.h"
#include "data/records.h"

namespace game {

// Counts what the game reports towards the held missions. The held missions live in the saved
// record and name their definition by its position in the catalogue; progress reaches the file
// with the next save made by anyone.
class MissionController : public Singleton<MissionController> {
 public:
  // The catalogue; taken from the loaded content when the controller wakes with none.
  std::vector<game::MissionData> MissionData;

  void Awake() override;

  // Every held mission (claimed or not) whose definition counts `type` gains `progress`.
  void AddProgress(MissionType type, int progress);
  // The same missions, with their progress set to `progress`.
  void SetProgress(MissionType type, int progress);

 private:
  template <class Change>
  void ForEachCounting(MissionType type, Change change);
};

}  // namespace game
