/*
 * Hands a dead enemy's body over to physics, stopping the animator and unlocking the ragdoll
 * before pushing the bones, since a bone still held kinematic would not be carried by its
 * velocity.
 */
#include "combat/enemies/body_release.h"

#include "combat/body_parts.h"
#include "data/templates/template_components.h"
#include "platform/anim/animator.h"
#include "platform/engine/game_object.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/blob_shadow.h"

namespace game {

void ReleaseBody(engine::GameObject& enemy, const SkinData* body, glm::vec3 knockBack) {
  if (auto* shadow = enemy.GetComponent<engine::BlobShadow>()) shadow->SetEnabled(false);
  // The shadow belongs to the enemy, so it is switched off even without a body.
  if (!body) return;
  if (engine::Animator* animator = BodyAnimator(*body)) animator->SetEnabled(false);
  if (engine::RagdollController* ragdoll = BodyRagdoll(*body)) ragdoll->ToggleRagdoll(false);
  for (engine::Rigidbody* bone : body->gameObject().GetComponentsInChildren<engine::Rigidbody>()) {
    // Added to the bone's present velocity, so motion it already has is kept.
    bone->SetVelocity(bone->velocity() + knockBack);
  }
}

}  // namespace game
