/*
 * Ties the name GameScene to a builder that adds one object carrying the GameStateMgr component.
 */
#include "scenes.h"

#include "core/game_state_mgr.h"
#include "platform/engine/engine.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("GameScene", [](engine::Scene& scene) {
    scene.CreateObject("GameStateMgr").AddComponent<game::GameStateMgr>();
  });
}

}  // namespace app
