#pragma once

#include <string_view>

#include "platform/engine/scene_manager.h"

namespace app {

inline constexpr std::string_view kFirstScene = "GameScene";

// Registers every scene the executable can start or load.
void RegisterScenes(engine::SceneManager& scenes);

}  // namespace app
