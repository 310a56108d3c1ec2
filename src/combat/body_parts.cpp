/*
 * Reaches the parts of an instantiated body for the combat code and recolours its skin. The
 * renderers from SkinRenderers are what SetSkinColor and DamageFlash work on: the first writes the
 * base colour, the second only the emission, so a flash leaves the skin colour as it was.
 */
#include "combat/body_parts.h"

#include "data/templates/template_components.h"
#include "platform/anim/animator.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"
#include "save/save_mgr.h"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.15f;

}  // namespace

engine::Rigidbody* PelvisBody(const SkinData& body) {
  return body.Pelvis.get();
}

std::vector<engine::Ref<engine::Rigidbody>> LegBodies(const SkinData& body) {
  return body.LegBones;
}

engine::Animator* BodyAnimator(const SkinData& body) {
  return body.Animator.get();
}

engine::RagdollController* BodyRagdoll(const SkinData& body) {
  // Looked up in the body's hierarchy on each call, unlike the other parts, which SkinData already
  // holds.
  return body.gameObject().GetComponentInChildren<engine::RagdollController>(true);
}

std::vector<engine::Ref<engine::MeshRenderer>> SkinRenderers(const SkinData& body) {
  return body.BodyRenderers;
}

void SetSkinColor(const std::vector<engine::Ref<engine::MeshRenderer>>& skin, glm::vec4 color) {
  for (const auto& renderer : skin) {
    if (renderer) renderer->material.SetColor("_BaseColor", color);
  }
}

namespace {

// Taken by value so that the list lives in the coroutine's own frame and outlasts the caller's
// vector during the wait.
engine::Routine Flash(engine::RecycledVector<engine::Ref<engine::MeshRenderer>> skin) {
  // Read once at the start, so changing the setting during a flash does not cut it short.
  if (SaveMgr::Feel().ReducedMotion) co_return;
  for (const auto& renderer : skin) {
    if (!renderer) continue;
    renderer->material.EnableKeyword("_EMISSION");
    renderer->material.SetColor("_EmissionColor", glm::vec4(1, 1, 1, 1));
  }
  co_await engine::WaitSeconds(kFlashSeconds);
  // Each reference is tested again, since a renderer may have gone during the wait. The emission
  // keyword stays on; black emission adds no light.
  for (const auto& renderer : skin) {
    if (renderer) renderer->material.SetColor("_EmissionColor", glm::vec4(0, 0, 0, 1));
  }
}

}  // namespace

engine::Routine DamageFlash(const std::vector<engine::Ref<engine::MeshRenderer>>& skin) {
  // The flash keeps its own copy, in recycled memory: a flash starts on every hit.
  return Flash({skin.begin(), skin.end()});
}

}  // namespace game
