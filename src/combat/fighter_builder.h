#pragma once

#include "data/enums.h"

namespace engine {
class Scene;
}

namespace game {

class PlayerController;
struct TemplateLibrary;

// The player's fighter as the game scene holds it, undressed: the "Player" root with its body
// (a rigid body that keeps upright and in its lane, the shell collider it stands on, the fixed
// joint that will hold the body's pelvis, a blob shadow), the body's parent "Mesh", the hand's
// target "Follower" in the box the finger steers it through, and the weapon "Tip" (collider, own
// kinematic body, trail, the arm's IK chain reaching for the Follower). SetupPlayer dresses it
// in the body template of `skin`.
PlayerController& BuildFighter(engine::Scene& scene, const TemplateLibrary& templates,
                               SkinType skin);

}  // namespace game
