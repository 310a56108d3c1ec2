#pragma once
// Builds a ragdoll body as scene objects from a RagdollLayout: one object per bone, named as the
// layout names them, with a Rigidbody, a collider and a RagdollJoint to its parent bone, under a
// root object that carries the RagdollController. Built in the rest pose; the caller places it.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/physics/ragdoll_layout.h"

namespace engine {

class GameObject;
class RagdollController;
class Rigidbody;
class Scene;
class Transform;

struct RagdollBody {
  GameObject* root = nullptr;      // carries the RagdollController; the pelvis is its child
  std::vector<GameObject*> bones;  // in layout order
  RagdollController* controller = nullptr;
  Rigidbody* pelvis = nullptr;
  std::vector<Transform*> rightArm;  // upper arm, lower arm, hand: an IK chain's bones
  std::vector<Rigidbody*> legs;      // left upper, left lower, right upper, right lower

  GameObject* Find(std::string_view name) const;
};

struct RagdollBuildOptions {
  std::string name = "Body";
  bool locked = false;       // start kinematic, driven by animation
  float angularDrag = 2.0f;  // per second; limbs settle instead of swinging on and on
  float drag = 0.05f;
  std::uint32_t collisionGroup = 1;  // every bone's collider; a fighter's weapon skips its own
};

// Creates the body in `scene`, under `parent` (or at the scene root) at local position `at`.
RagdollBody BuildRagdoll(Scene& scene, const RagdollLayout& layout, Transform* parent, glm::vec3 at,
                         const RagdollBuildOptions& options = {});

}  // namespace engine
