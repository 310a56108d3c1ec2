#pragma once

#include "data/content/game_content.h"
#include "data/templates/template_components.h"
#include "platform/engine/scene.h"

// Builders that turn the authored parameters into template objects in the (dormant) template
// scene: drawn primitives, colliders, bodies and animators, with the named hierarchy the game
// finds its way through. Each returns the template's marker component on its root.
namespace game {

// Root named after the type, turned -90 degrees about the vertical axis as the level flow
// places a stage (instantiate it with no rotation, then turn it by -90 in its own frame), so the
// template's floor bounds read as in play: x is the width. Under it: the PowerUp stage's "Chest"
// first (an Animator with "Open" turns its "Lid"), then a "Layout" pivot turned back by +90 that
// holds the play-space children: the floor "Mesh" (shadow-receiving, static box collider), the
// four spots, "LeftWall" and "RightWall" (static box colliders), "Props" and the theme's
// "Backdrop".
StageData& BuildStage(const StageParams& params, const ThemeLook& look, engine::Scene& scene);

// Root named after the type, grip at the origin and blade along +y: the model parts, a "Tip"
// child at the weapon's reach, and on the root a kinematic, weightless Rigidbody and a box
// collider around the parts.
WeaponData& BuildWeapon(const WeaponParams& params, engine::Scene& scene);

// A locked ragdoll rooted at the feet, named after the type, with the layout's bone names
// ("Pelvis", "Spine", "Head", "UpperArm.R", "LowerArm.R", "Hand.R" with "WeaponSlot", ...), rigid
// body-coloured parts on the bones, an inactive "Armor" under "Spine", and on the root the
// RagdollController, an Animator and a BlobShadow. The rest pose faces +z.
SkinData& BuildSkin(const SkinParams& params, engine::Scene& scene);

// Root named after the type, placed to be worn under a body's head bone; the front faces +z.
HatData& BuildHat(const HatParams& params, engine::Scene& scene);

}  // namespace game
