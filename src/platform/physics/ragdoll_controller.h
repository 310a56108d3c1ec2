#pragma once
// Switches a body between animation-driven (locked: kinematic, no gravity) and physics-driven
// (free: dynamic, falling) for every rigid body on its object and below.

#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/ref.h"

namespace engine {

class Rigidbody;

class RagdollController : public Component {
 public:
  std::vector<Ref<Rigidbody>> RigidBodies;  // collected on creation
  bool Locked = false;                      // the last state set

  void ToggleRagdoll(bool toggle);

 protected:
  void Awake() override;
};

}  // namespace engine
