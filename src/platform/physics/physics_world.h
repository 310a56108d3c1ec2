#pragma once
// The rigid-body world: bodies, colliders and joints on Bullet, stepped at a fixed rate, with
// the colliders that began touching in each step collected for delivery after it.
//
// Determinism: one Bullet step per Step() call, deterministic overlapping pairs, no random
// solver order, contacts sorted. The same sequence of calls gives bit-identical poses.

#include <memory>
#include <span>

#include "platform/physics/physics_types.h"

namespace engine {

class PhysicsWorld {
 public:
  static constexpr glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(glm::vec3 gravity);
  glm::vec3 gravity() const;

  // One simulation step of dt seconds, then the contact diff. Contacts() holds the pairs that
  // began touching in this step until the next call.
  void Step(float dt);
  std::span<const ContactEvent> Contacts() const;

  // Bodies. A body starts with no collider; it simulates but touches nothing until one is added.
  [[nodiscard]] BodyId CreateBody(const BodyDesc& desc);
  void DestroyBody(BodyId body);  // also destroys its colliders and joints
  bool Exists(BodyId body) const;

  // Game code moved the body's transform. A kinematic body travels there during the next step
  // (contacts see the velocity of that motion); a dynamic body is teleported, keeping velocity.
  void MoveBody(BodyId body, const Pose& pose);
  Pose BodyPose(BodyId body) const;
  // False once a dynamic body has come to rest, so callers can skip writing its pose back.
  bool IsAwake(BodyId body) const;

  void SetKinematic(BodyId body, bool kinematic);
  bool IsKinematic(BodyId body) const;
  void SetGravityEnabled(BodyId body, bool enabled);
  void SetMass(BodyId body, float mass);
  void SetDrag(BodyId body, float drag, float angularDrag);
  void SetMaxAngularVelocity(BodyId body, float radiansPerSecond);
  void SetFreeze(BodyId body, glm::bvec3 position, glm::bvec3 rotation);
  void SetContinuous(BodyId body, bool continuous);

  glm::vec3 LinearVelocity(BodyId body) const;
  void SetLinearVelocity(BodyId body, glm::vec3 velocity);
  glm::vec3 AngularVelocity(BodyId body) const;
  void SetAngularVelocity(BodyId body, glm::vec3 velocity);
  // World-space impulses (N s and N m s) change velocity at once; forces (N) act over the next
  // step only.
  void ApplyImpulse(BodyId body, glm::vec3 impulse);
  void ApplyAngularImpulse(BodyId body, glm::vec3 impulse);
  void AddForce(BodyId body, glm::vec3 force);
  void AddTorque(BodyId body, glm::vec3 torque);

  // Colliders.
  [[nodiscard]] ColliderId CreateCollider(const ColliderDesc& desc);
  void DestroyCollider(ColliderId collider);
  bool Exists(ColliderId collider) const;
  // A disabled collider touches nothing and loses its contacts; enabling it again while it
  // overlaps something reports a new contact.
  void SetColliderEnabled(ColliderId collider, bool enabled);
  void SetColliderShape(ColliderId collider, const ShapeDesc& shape);
  // Relative to the owning body, or in world space for static colliders.
  void SetColliderPose(ColliderId collider, const Pose& pose);
  BodyId ColliderBody(ColliderId collider) const;
  std::uint64_t ColliderUserData(ColliderId collider) const;

  // Joints. Frames are captured from the bodies' current poses.
  [[nodiscard]] JointId CreateJoint(const JointDesc& desc);
  void DestroyJoint(JointId joint);
  bool Exists(JointId joint) const;
  // A disabled joint holds nothing but keeps its frames and limits for when it is enabled again.
  void SetJointEnabled(JointId joint, bool enabled);

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
