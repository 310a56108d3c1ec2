#pragma once

#include "data/records.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {

class WeaponData;

// The ranged enemies' props, built into the template scene in world units: the arrow an archer
// looses, the bomb a bomber throws, the bow it holds and the bomb shown in its hand.

// A kinematic arrow flying along +z: a solid collider that only the fighter's weapon tip and the
// stage meet (its deflection), a trigger that only the fighter's shell meets (its hit), a blob
// shadow.
engine::GameObject& BuildArrowTemplate(engine::Scene& scene);
// A dynamic bomb with a trigger that meets the stage, weapon tips and the fighters' ragdoll bones
// (never their shells or footings), a hidden burst of flame and smoke for its explosion, a fuse
// trail and a blob shadow.
engine::GameObject& BuildBombTemplate(engine::Scene& scene);
// A bow held at its grip, in body units; dropped like any weapon.
WeaponData& BuildBowTemplate(engine::Scene& scene, Color color);
// The bomb a bomber holds, in body units, with no physics of its own.
engine::GameObject& BuildHeldBomb(engine::Scene& scene);

}  // namespace game
