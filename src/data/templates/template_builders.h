#pragma once

#include <string>

#include "data/content/game_content.h"
#include "data/templates/template_components.h"
#include "platform/engine/scene.h"

// Builders that turn the authored parameters into template objects in the (dormant) template
// scene, with the named hierarchy the game finds its way through. Each returns the template's
// marker component on its root.
namespace game {

// Root named after the type; under it a "Layout" pivot turned +90 degrees about the vertical
// axis, so that once the level flow turns the stage by -90 its children sit at their authored
// play coordinates. The PowerUp stage's chest ("Chest") is the root's first child.
StageData& BuildStage(const StageParams& params, const ThemeLook& look, engine::Scene& scene);

// Root named after the type with the model parts and a "Tip" child at the weapon's reach.
WeaponData& BuildWeapon(const WeaponParams& params, engine::Scene& scene);

// Root named after the type: "Pelvis", "Spine", "Head", the arm bones "Shoulder", "UpperArm",
// "ForeArm", "Hand" with "WeaponSlot", the legs "LeftThigh", "LeftShin", "RightThigh",
// "RightShin", and an inactive "Armor".
SkinData& BuildSkin(const SkinParams& params, engine::Scene& scene);

HatData& BuildHat(const HatParams& params, engine::Scene& scene);

// A primitive as a child named `name` of `parent`.
engine::GameObject& BuildModelPart(const ShapePart& shape, engine::Transform& parent,
                                   std::string name);

}  // namespace game
