#include "progression/duel_mgr.h"

#include "data/config.h"
#include "platform/engine/engine.h"
#include "save/save_mgr.h"

namespace game {
namespace {

float GameClock() {
  return static_cast<float>(engine::Engine::Current().time().time());
}

}  // namespace

void DuelMgr::Awake() {
  engine::DontDestroyOnLoad(gameObject());
}

bool DuelMgr::RequestDuel() {
  if (!SaveMgr::SaveData) return false;
  const ConfigVariables& configs = ConfigManager::Configs;
  const auto cleared = static_cast<float>(SaveMgr::SaveData->TotalLevel);
  const float now = GameClock();
  // The first offer comes exactly when the threshold is reached, however recent the last duel.
  const bool due = (now >= LAST_DUEL_TIME + configs.duelDelay && configs.duelMinLevel <= cleared) ||
                   configs.duelMinLevel == cleared;
  if (due) LAST_DUEL_TIME = now;
  return due;
}

void DuelMgr::UpdateLastDuelTime() {
  LAST_DUEL_TIME = GameClock();
}

}  // namespace game
