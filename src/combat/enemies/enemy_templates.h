#pragma once

namespace engine {
class Scene;
}

namespace game {

struct GameContent;
struct TemplateLibrary;

// One template per authored enemy, built into the (dormant) template scene and listed in
// `library.Enemies` under its name; the body and weapon templates come from the library, so it
// runs after TemplateLibrary::Build. Each root is tagged "Enemy" and holds a rigid body that
// keeps upright and in its lane, its shell collider, the fixed joint for the body's pelvis, the
// body's parent "Mesh", the hand's target "Follower", the weapon tip "Tip" and the kind's
// component with its tuning.
//
// Archers, bombers and flyers are for now melee enemies without a weapon, standing at their
// spot with their own look: a bow, a bomb, a winged body.
void BuildEnemyTemplates(const GameContent& content, TemplateLibrary& library,
                         engine::Scene& templates);

}  // namespace game
