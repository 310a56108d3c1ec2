/*
 * Collects the rigid bodies at and below its object in Awake, then switches them together; passing
 * true locks them as kinematic, false lets them fall.
 */
#include "platform/physics/ragdoll_controller.h"

#include "platform/engine/game_object.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void RagdollController::Awake() {
  RigidBodies.clear();
  for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) {
    RigidBodies.emplace_back(body);
  }
}

void RagdollController::ToggleRagdoll(bool toggle) {
  Locked = toggle;
  for (const Ref<Rigidbody>& body : RigidBodies) {
    if (!body) continue;
    body->SetKinematic(toggle);
    body->SetUseGravity(!toggle);
  }
}

}  // namespace engine
