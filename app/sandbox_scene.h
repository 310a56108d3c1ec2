#pragma once

#include <string_view>

#include "flow/game_session.h"
#include "platform/engine/scene.h"

namespace app {

inline constexpr std::string_view kSandboxScene = "sandbox";

// The physics playground (--scene sandbox): the game's bodies dropped on a floor and the game's
// fighter, whose weapon reaches for the pointer, lit and shadowed, with a label and a button.
void BuildSandboxScene(const game::GameSession& session, engine::Scene& scene);

}  // namespace app
