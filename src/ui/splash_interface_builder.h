#pragma once

namespace engine {
class Scene;
}

namespace game {

class SplashController;

// The first scene's screen: the game's title over a backdrop, and a progress bar with its
// percentage, driven by the SplashController returned (which starts loading "GameScene" in its
// first frame).
SplashController& BuildSplashInterface(engine::Scene& scene);

}  // namespace game
