#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/ref.h"
#include "platform/engine/routine.h"

namespace engine {
class Animator;
class MeshRenderer;
class RagdollController;
class Rigidbody;
}  // namespace engine

namespace game {

class SkinData;

// What fighters reach in an instantiated body beyond the parts SkinData names: the physics
// bodies of its bones, its animator and ragdoll switch, and the renderers that show its skin.
// Any of them may be missing from a body; callers skip what is absent.
engine::Rigidbody* PelvisBody(const SkinData& body);
// The bodies of SkinData's LegBones, in the same order; bones without a body are left out.
std::vector<engine::Ref<engine::Rigidbody>> LegBodies(const SkinData& body);
engine::Animator* BodyAnimator(const SkinData& body);
engine::RagdollController* BodyRagdoll(const SkinData& body);

// The renderers of the body's skin: everything drawn under it except the armour and whatever
// the hand holds. Collect them right after dressing the body, before a hat is put on.
std::vector<engine::Ref<engine::MeshRenderer>> SkinRenderers(const SkinData& body);
void SetSkinColor(const std::vector<engine::Ref<engine::MeshRenderer>>& skin, glm::vec4 color);

// The white flash of a hit: emission on, white for 0.15 s, then black. None under reduced
// motion.
engine::Routine DamageFlash(const std::vector<engine::Ref<engine::MeshRenderer>>& skin);

}  // namespace game
