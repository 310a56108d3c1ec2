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
// body's parent "Mesh" and the kind's component with its tuning; a melee enemy also has the
// hand's target "Follower" and the weapon tip "Tip". The other kinds' templates are
// built in ranged_enemy_templates.cpp.
void BuildEnemyTemplates(const GameContent& content, TemplateLibrary& library,
                         engine::Scene& templates);

}  // namespace game
