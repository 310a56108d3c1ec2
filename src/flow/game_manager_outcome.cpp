// How a run ends: won, lost, restarted from the first chapter or revived at its section.
#include "combat/player_controller.h"
#include "data/config.h"
#include "flow/game_manager.h"
#include "flow/game_manager_trace.h"
#include "flow/game_state_mgr.h"
#include "flow/scene_loader.h"
#include "progression/duel_mgr.h"
#include "progression/mission_controller.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr const char* kGameScene = "GameScene";

SaveData& Saved() {
  return *SaveMgr::SaveData;
}

}  // namespace

void GameManager::Win() {
  if (RunEnded) return;
  MissionController::Instance().AddProgress(MissionType::CHAPTERCOMPLETE, 1);
  if (Confetti) Confetti->SetActive(true);
  PlayerController->Dir = {0, 0, 0};
  PlayerController->SetEnabled(false);
  SaveData& record = Saved();
  record.CurrentLevel += 1;
  record.CurrentSection = 0;
  if (ConfigManager::Configs.fullHeal == 1) record.CurrentHealth = PlayerController->MaxHealth;
  SaveMgr::Save();
  SuperWeapon = false;
  EndRun(true);
}

void GameManager::Lose() {
  if (RunEnded) return;
  if (PvpMode) {
    DuelMgr::Instance().UpdateLastDuelTime();
  } else {
    // Kept in memory: the lose screen's revive or restart saves it.
    SaveData& record = Saved();
    const bool further =
        record.CurrentLevel > record.BestChapter ||
        (record.CurrentLevel == record.BestChapter && record.CurrentSection > record.BestSection);
    if (further) {
      record.BestChapter = record.CurrentLevel;
      record.BestSection = record.CurrentSection;
    }
    NewBest = further;
  }
  PlayerController->Dir = {0, 0, 0};
  PlayerController->SetEnabled(false);
  EndRun(false);
}

void GameManager::EndRun(bool won) {
  // A run ends once: a bomb still flying after the fighter's death must not win the chapter.
  RunEnded = true;
  LevelWon = won;
  RaiseTraced(OnLevelEnd, "OnLevelEnd", {{"win", won}}, won);
  GameStateMgr::Instance().SetState(GameStateMgr::EndState);
}

void GameManager::RestartLevel() {
  SaveData& record = Saved();
  record.CurrentLevel = 0;
  record.CurrentSection = 0;
  record.TotalLevel = 1;
  record.Attempts += 1;
  record.CurrentPowerUps.clear();
  record.CurrentHealth = PlayerMaxHealth;
  SaveMgr::Save();
  SceneLoader::Instance().LoadLevel(kGameScene);
}

// The chapter resumes at the saved section, the one the fighter died in, with the power-ups
// taken so far.
void GameManager::ReviveLevel() {
  Saved().CurrentHealth = PlayerMaxHealth;
  SaveMgr::Save();
  SceneLoader::Instance().LoadLevel(kGameScene);
}

}  // namespace game
