#pragma once

#include "platform/engine/scene.h"

namespace app {

// The engine's playground (--scene sandbox): ragdolls dropped on a floor and a sword fighter
// whose arm reaches for the pointer, lit and shadowed, with a label and a button.
void BuildSandboxScene(engine::Scene& scene);

}  // namespace app
