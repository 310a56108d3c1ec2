#pragma once
// A physics playground for the sandbox scene and the benchmark: ragdolls dropped on a floor and
// a sword fighter whose arm reaches, by inverse kinematics, for a target the caller moves (the
// lead's sandbox moves it with the pointer). Visuals are left to the caller.

#include <vector>

#include "platform/physics/ragdoll_builder.h"

namespace engine {

class IKChain;
class Scene;

// A fighter built the way the game builds one: a root body holding the ragdoll's pelvis with a
// fixed joint, a weapon in the right hand (a kinematic body with a blade collider) whose tip is
// a kinematic body named "Tip", and an IK chain from the right shoulder to that tip. The weapon's
// colliders do not touch the fighter's own body.
struct SwordFighter {
  GameObject* root = nullptr;
  RagdollBody body;
  GameObject* weapon = nullptr;
  GameObject* tip = nullptr;
  IKChain* arm = nullptr;
};

// `locked`: the ragdoll (and the root) are kinematic, standing as animation would hold them.
SwordFighter BuildSwordFighter(Scene& scene, glm::vec3 at, Transform* target, bool locked);

struct PhysicsSandbox {
  Transform* pointerTarget = nullptr;  // move it and the fighter's tip follows
  std::vector<RagdollBody> dropped;
  SwordFighter fighter;
};

// A floor with two walls, three ragdolls dropped from a height and a standing sword fighter.
PhysicsSandbox BuildPhysicsSandbox(Scene& scene);

}  // namespace engine
