#include "progression/mission_controller.h"

#include "data/db_mgr.h"
#include "save/save_mgr.h"

namespace game {

void MissionController::Awake() {
  if (MissionData.empty() && DbMgr::Exists() && DbMgr::Instance().Content) {
    MissionData = DbMgr::Instance().Content->Missions;
  }
}

template <class Change>
void MissionController::ForEachCounting(MissionType type, Change change) {
  if (!SaveMgr::SaveData) return;
  for (PlayerMissionData& held : SaveMgr::SaveData->PlayerMissionData) {
    // A held mission naming no definition (a damaged record) counts nothing.
    if (held.Id < 0 || held.Id >= static_cast<int>(MissionData.size())) continue;
    if (MissionData[static_cast<std::size_t>(held.Id)].missionType == type) change(held);
  }
}

void MissionController::AddProgress(MissionType type, int progress) {
  ForEachCounting(type, [progress](PlayerMissionData& held) { held.Progress += progress; });
}

void MissionController::SetProgress(MissionType type, int progress) {
  ForEachCounting(type, [progress](PlayerMissionData& held) { held.Progress = progress; });
}

}  // namespace game
