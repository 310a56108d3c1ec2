#pragma once

namespace game {

// Torch flames flicker unless the player asked for reduced motion. Called when a level is set up
// and when the choice changes, since the renderer keeps the setting between scenes.
void ApplyMotionChoiceToScenery();

}  // namespace game
