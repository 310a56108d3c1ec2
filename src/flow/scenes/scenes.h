#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace game {

class GameSession;

inline constexpr std::string_view kSplashScene = "Splash";
inline constexpr std::string_view kGameScene = "GameScene";

// Registers the first scene (the splash) and "GameScene" with the session's engine.
void RegisterScenes(GameSession& session);

void BuildSplashScene(GameSession& session, engine::Scene& scene);
void BuildGameScene(GameSession& session, engine::Scene& scene);

}  // namespace game
