/*
 * Developer actions that work directly on the shared save record. Each change is made in memory
 * and then saved; resetting and switching level also reload the level, after the save. The unlock
 * actions need both a loaded record and the content tables, and do nothing without them.
 */
#include "ui/debugger_setup.h"

#include <algorithm>

#include "data/db_mgr.h"
#include "flow/scene_loader.h"
#include "save/save_mgr.h"
#include "services/current_services.h"

namespace game {

void DebuggerSetup::Setup() {
  if (Init) return;
  Init = true;
  if (const engine::Services* services = CurrentServices(); services && services->ads) {
    services->ads->ShowMediationTestScreen();
  }
}

void DebuggerSetup::ResetData() {
  // Unlike the other actions this needs no existing record, because it puts a new one in place.
  SaveMgr::SaveData = SaveData{};
  SaveMgr::Save();
  SceneLoader::Instance().ReloadLevel();
}

void DebuggerSetup::UnlockWeapons() {
  if (!SaveMgr::SaveData || !DbMgr::Exists()) return;
  std::vector<WeaponType>& owned = SaveMgr::SaveData->UnlockedWeapons;
  // The list is rebuilt from nothing, so entries that are not in the table are dropped and none is
  // doubled.
  owned.clear();
  for (const WeaponParams& weapon : DbMgr::Instance().Tables().WeaponDb.Data) {
    owned.push_back(weapon.Type);
  }
  SaveMgr::Save();
}

// A hat already owned is not stored a second time.
void DebuggerSetup::UnlockHats() {
  if (!SaveMgr::SaveData || !DbMgr::Exists()) return;
  std::vector<HatTypes>& owned = SaveMgr::SaveData->UnlockedHats;
  for (const HatParams& hat : DbMgr::Instance().Tables().CosmeticDb.Data) {
    if (std::find(owned.begin(), owned.end(), hat.Type) == owned.end()) owned.push_back(hat.Type);
  }
  SaveMgr::Save();
}

void DebuggerSetup::SwitchLevel(int chapter) {
  if (!SaveMgr::SaveData) return;
  SaveMgr::SaveData->CurrentLevel = chapter;
  // Progress within the old chapter is cleared as well, so its section index is not carried into a
  // chapter that may have fewer sections.
  SaveMgr::SaveData->CurrentSection = 0;
  SaveMgr::SaveData->TotalLevel = 0;
  SaveMgr::Save();
  SceneLoader::Instance().ReloadLevel();
}

}  // namespace game
