#pragma once
// The physics of the running scene: keeps a PhysicsWorld in step with the Rigidbody, Collider
// and Joint components that are enabled, and delivers contacts through their objects' hooks.
//
// Each fixed step: colliders are attached to their bodies (after any registration), joints are
// built, transforms that game code moved are pushed to their bodies, the world steps once,
// dynamic bodies write their poses back (parents first), and the pairs that began touching are
// delivered to both sides in a stable order: OnCollisionEnter for solid pairs, OnTriggerEnter
// when either side is a trigger, to the enabled components of each collider's object and of its
// body's object.

#include <vector>

#include "platform/engine/engine_system.h"
#include "platform/physics/physics_world.h"

namespace engine {

class Collider;
class Engine;
class Joint;
class Rigidbody;

class PhysicsSystem : public EngineSystem {
 public:
  // The engine's physics, installed on first use.
  static PhysicsSystem& Of(Engine& engine);

  PhysicsWorld& world() { return world_; }
  void FixedStep(float fixedDelta) override;

  // Called by the components as they are enabled and disabled.
  void Register(Rigidbody& body);
  void Unregister(Rigidbody& body);
  void Register(Collider& collider);
  void Unregister(Collider& collider);
  void Register(Joint& joint);
  void Unregister(Joint& joint);

  // Hands the body its transform's pose now if game code moved it since the last sync.
  void PushPose(Rigidbody& body);
  // Gives the world body the component's current settings.
  void SyncSettings(Rigidbody& body);
  // Builds, rebuilds or drops the joint to match its bodies.
  void SyncJoint(Joint& joint);

 private:
  void AttachColliders();
  void CreateWorldCollider(Collider& collider, Rigidbody* body);
  void DestroyWorldCollider(Collider& collider);
  void SyncCollider(Collider& collider);
  Pose ColliderPose(const Collider& collider, const Rigidbody* body) const;
  void PullPoses();
  void DeliverContacts();
  void Deliver(Collider& receiver, Collider& other, const ContactEvent& contact, float side);

  PhysicsWorld world_;
  std::vector<Rigidbody*> bodies_;  // shallowest first, then in registration order
  std::vector<Collider*> colliders_;
  std::vector<Joint*> joints_;
  bool attachmentsChanged_ = false;
};

}  // namespace engine
