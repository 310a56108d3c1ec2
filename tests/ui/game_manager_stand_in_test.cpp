// GameManager's level flow is written on another branch; until it reaches main, this gives the
// class the one out-of-line virtual it needs to link. Delete when the flow is merged.
#include "flow/game_manager.h"

namespace game {

void GameManager::Start() {}

}  // namespace game
