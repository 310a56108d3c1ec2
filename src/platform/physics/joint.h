#pragma once
// Joints between this object's Rigidbody and a connected one. A joint is built, from the two
// bodies' poses at that moment, once both bodies are in the world; SetConnectedBody rebuilds it
// at once, so a fixed joint connected at run time holds the relative pose of the connection.
// Without a connected body a joint holds nothing, nor while either body is kinematic (or driven)
// and under the other's transform, which carries it anyway.

#include "platform/engine/component.h"
#include "platform/engine/ref.h"
#include "platform/physics/physics_types.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Joint : public Component {
 public:
  Ref<Rigidbody> connectedBody;

  Joint() = default;
  Joint(const Joint& other) : Component(other), connectedBody(other.connectedBody) {}

  void SetConnectedBody(Rigidbody* body);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The joint in world space, given the two bodies where they are now.
  [[nodiscard]] virtual JointDesc Describe(const Rigidbody& own,
                                           const Rigidbody& connected) const = 0;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  JointId joint_;
  BodyId builtOwn_, builtConnected_;
  bool rebuild_ = false;
};

// Holds the two bodies in the relative pose they had when connected.
class FixedJoint : public Joint {
 protected:
  JointDesc Describe(const Rigidbody& own, const Rigidbody& connected) const override;
};

// A ragdoll's bone joint at this object's origin: a hinge about the frame's z axis or a cone
// with twist about the frame's x axis.
class RagdollJoint : public Joint {
 public:
  JointKind kind = JointKind::ConeTwist;
  glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};  // in this object's frame
  float swing = 0.5f, twist = 0.3f;         // radians, cone twist
  float low = -1.0f, high = 1.0f;           // radians, hinge

 protected:
  JointDesc Describe(const Rigidbody& own, const Rigidbody& connected) const override;
};

}  // namespace engine
