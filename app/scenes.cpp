#include "scenes.h"

#include "core/game_state_mgr.h"
#include "platform/engine/engine.h"
#include "sandbox_scene.h"

namespace app {

void RegisterScenes(engine::SceneManager& scenes) {
  scenes.Register("GameScene", [](engine::Scene& scene) {
    scene.CreateObject("GameStateMgr").AddComponent<game::GameStateMgr>();
  });
  scenes.Register("sandbox", BuildSandboxScene);
}

}  // namespace app
