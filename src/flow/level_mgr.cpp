/*
 * Picks the chapter to play from the duel flag and the saved chapter, and reloads the scene when
 * the shortcut moves that chapter on.
 */
#include "flow/level_mgr.h"

#include "data/db_mgr.h"
#include "flow/game_manager.h"
#include "flow/scene_loader.h"
#include "platform/engine/random.h"
#include "save/save_mgr.h"

namespace game {

const LevelData& LevelMgr::GetCurrentLevel() const {
  if (GameManager::PvpMode) return PvpArena;
  const LevelDb& chapters = DbMgr::Instance().Tables().LevelDb;
  const int count = static_cast<int>(chapters.Data.size());
  int chapter = SaveMgr::SaveData->CurrentLevel;
  // Drawn anew on each call, so two calls can return different chapters.
  if (chapter >= count) chapter = engine::Random::Shared().Range(1, count);
  return chapters.Get(chapter);
}

void LevelMgr::Update() {
  if (!engine::Engine::Current().input().KeyPressed("k")) return;
  SaveMgr::SaveData->CurrentLevel += 1;
  SceneLoader::Instance().ReloadLevel();
}

}  // namespace game
