#include "progression/mission_controller.h"

#include "save/save_mgr.h"

namespace game {

std::vector<PlayerMissionData*> MissionController::HeldCounting(MissionType type) {
  std::vector<PlayerMissionData*> counting;
  if (!SaveMgr::SaveData) return counting;
  for (PlayerMissionData& held : SaveMgr::SaveData->PlayerMissionData) {
    if (held.Id < 0 || held.Id >= static_cast<int>(MissionData.size())) continue;
    if (MissionData[static_cast<std::size_t>(held.Id)].missionType == type) {
      counting.push_back(&held);
    }
  }
  return counting;
}

void MissionController::AddProgress(MissionType type, int progress) {
  for (PlayerMissionData* held : HeldCounting(type)) held->Progress += progress;
}

void MissionController::SetProgress(MissionType type, int progress) {
  for (PlayerMissionData* held : HeldCounting(type)) held->Progress = progress;
}

}  // namespace game
