/*
 * Binds each scene name to the function that fills that scene; the callbacks hold the session by
 * reference, so it must outlive them.
 */
#include "flow/scenes/scenes.h"

#include <string>

#include "flow/game_session.h"

namespace game {

void RegisterScenes(GameSession& session) {
  engine::SceneManager& scenes = session.engine().scenes();
  scenes.Register(std::string(kSplashScene),
                  [&session](engine::Scene& scene) { BuildSplashScene(session, scene); });
  scenes.Register(std::string(kGameScene),
                  [&session](engine::Scene& scene) { BuildGameScene(session, scene); });
}

}  // namespace game
