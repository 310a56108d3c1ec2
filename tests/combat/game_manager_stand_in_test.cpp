// The level flow's definitions are not in this branch yet: these stand in for the few the
// combat code calls, doing only what the combat tests rely on. Delete this file once
// game_manager*.cpp lands.
#include "combat/enemies/enemy_controller.h"
#include "flow/game_manager.h"

namespace game {

void GameManager::Start() {}

void GameManager::StartSection() {
  if (LevelStarted) return;
  LevelStarted = true;
  OnSectionStart.Raise();
}

void GameManager::OnEnemyDeath(EnemyController& /*enemy*/) {
  --EnemiesRemaining;
}

void GameManager::Lose() {
  RunEnded = true;
}

}  // namespace game
