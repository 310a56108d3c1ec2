/*
 * Sets the group and mask bits that decide which colliders of a fight meet. A collider's group is
 * the bit it belongs to, and its mask has a bit cleared for each group it ignores. AddStandingBody
 * puts a whole standing fighter together from a rigid body, a shell and a footing, while tips and
 * ragdoll bones are assigned separately.
 */
#include "combat/collision_groups.h"

#include "data/templates/template_components.h"
#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace game {

void AssignShellGroup(engine::Collider& shell, FighterGroups groups) {
  shell.collisionGroup = groups.shell;
  shell.collisionMask = ~kEveryBody;
}

void AssignTipGroup(engine::Collider& tip, FighterGroups groups) {
  // Only the mask changes; the tip keeps the group it came with. For an enemy this clears bits 3,
  // 4 and 7: its own shell, its own bones and arrows.
  tip.collisionMask = ~(groups.shell | groups.body | groups.tipPassesThrough);
}

void AssignBodyGroups(const SkinData& body, FighterGroups groups) {
  for (engine::Collider* collider :
       body.gameObject().GetComponentsInChildren<engine::Collider>(true)) {
    collider->collisionGroup = groups.body;
    collider->collisionMask = ~(kEveryShell | kEveryBody);
  }
}

void AddFooting(engine::GameObject& root, float radius) {
  engine::GameObject& footing = engine::CreateGameObject("Footing", &root.transform());
  auto& sphere = footing.AddComponent<engine::SphereCollider>();
  sphere.radius = radius;
  // Raised by its radius so that the sphere's lowest point sits at the root's origin.
  sphere.center = glm::vec3(0, radius, 0);
  sphere.collisionGroup = kFootingGroup;
  sphere.collisionMask = kStageGroup;
}

engine::Rigidbody& AddStandingBody(engine::GameObject& root, const StandingShell& shell,
                                   FighterGroups groups) {
  auto& body = root.AddComponent<engine::Rigidbody>();
  body.mass = shell.mass;
  body.freezeRotation = glm::bvec3(true);
  // Locks depth (z) alone, leaving the body free to move along the lane and to rise or fall.
  body.freezePosition = glm::bvec3(false, false, true);
  auto& capsule = root.AddComponent<engine::CapsuleCollider>();
  capsule.radius = shell.radius;
  capsule.height = shell.height;
  capsule.center = glm::vec3(0, shell.height / 2, 0);
  AssignShellGroup(capsule, groups);
  AddFooting(root, shell.radius);
  return body;
}

}  // namespace game
