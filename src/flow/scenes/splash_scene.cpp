// The first scene: start-up, and the splash screen that loads "GameScene".
#include "flow/game_init.h"
#include "flow/game_session.h"
#include "flow/scenes/scenes.h"
#include "platform/render/camera.h"
#include "ui/splash_interface_builder.h"

namespace game {

void BuildSplashScene(GameSession& session, engine::Scene& scene) {
  scene.CreateObject("GameInit").AddComponent<GameInit>().Social = session.services().social;
  scene.CreateObject("Splash Camera").AddComponent<engine::Camera>();
  BuildSplashInterface(scene);
}

}  // namespace game
