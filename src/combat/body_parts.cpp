#include "combat/body_parts.h"

#include "data/templates/template_components.h"
#include "platform/anim/animator.h"
#include "platform/physics/ragdoll_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/mesh_renderer.h"

namespace game {
namespace {

constexpr float kFlashSeconds = 0.15f;

bool IsUnder(const engine::Transform& transform, const engine::Transform* ancestor) {
  for (const engine::Transform* at = &transform; at; at = at->parent()) {
    if (at == ancestor) return true;
  }
  return false;
}

}  // namespace

engine::Rigidbody* PelvisBody(const SkinData& body) {
  return body.Pelvis ? body.Pelvis->gameObject().GetComponent<engine::Rigidbody>() : nullptr;
}

std::vector<engine::Ref<engine::Rigidbody>> LegBodies(const SkinData& body) {
  std::vector<engine::Ref<engine::Rigidbody>> legs;
  for (const engine::Ref<engine::Transform>& bone : body.LegBones) {
    if (!bone) continue;
    if (auto* rigidbody = bone->gameObject().GetComponent<engine::Rigidbody>()) {
      legs.emplace_back(rigidbody);
    }
  }
  return legs;
}

engine::Animator* BodyAnimator(const SkinData& body) {
  return body.gameObject().GetComponentInChildren<engine::Animator>(true);
}

engine::RagdollController* BodyRagdoll(const SkinData& body) {
  return body.gameObject().GetComponentInChildren<engine::RagdollController>(true);
}

std::vector<engine::Ref<engine::MeshRenderer>> SkinRenderers(const SkinData& body) {
  const engine::Transform* armor = body.Armor ? &body.Armor->transform() : nullptr;
  const engine::Transform* held = body.WeaponSlot.get();
  std::vector<engine::Ref<engine::MeshRenderer>> skin;
  for (engine::MeshRenderer* renderer :
       body.gameObject().GetComponentsInChildren<engine::MeshRenderer>(true)) {
    const engine::Transform& at = renderer->transform();
    if ((armor && IsUnder(at, armor)) || (held && IsUnder(at, held))) continue;
    skin.emplace_back(renderer);
  }
  return skin;
}

void SetSkinColor(const std::vector<engine::Ref<engine::MeshRenderer>>& skin, glm::vec4 color) {
  for (const auto& renderer : skin) {
    if (renderer) renderer->material.SetColor("_BaseColor", color);
  }
}

engine::Routine DamageFlash(std::vector<engine::Ref<engine::MeshRenderer>> skin) {
  for (const auto& renderer : skin) {
    if (!renderer) continue;
    renderer->material.EnableKeyword("_EMISSION");
    renderer->material.SetColor("_EmissionColor", glm::vec4(1, 1, 1, 1));
  }
  co_await engine::WaitSeconds(kFlashSeconds);
  for (const auto& renderer : skin) {
    if (renderer) renderer->material.SetColor("_EmissionColor", glm::vec4(0, 0, 0, 1));
  }
}

}  // namespace game
