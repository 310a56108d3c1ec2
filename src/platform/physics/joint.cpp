/*
 * Enrols joints with the current engine's physics system while they are enabled, and describes
 * each kind in world space from the current transforms.
 */
#include "platform/physics/joint.h"

#include "platform/engine/engine.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace engine {

void Joint::SetConnectedBody(Rigidbody* body) {
  connectedBody = body;
  // Set before the sync so that SyncJoint sees the request; without a system it simply stays set.
  rebuild_ = true;
  if (system_) system_->SyncJoint(*this);
}

void Joint::OnEnable() {
  PhysicsSystem::Of(Engine::Current()).Register(*this);
}

void Joint::OnDisable() {
  if (system_) system_->Unregister(*this);
}

JointDesc FixedJoint::Describe(const Rigidbody&, const Rigidbody& connected) const {
  JointDesc desc;
  desc.kind = JointKind::Fixed;
  desc.anchor = connected.transform().position();
  desc.frame = connected.transform().rotation();
  return desc;
}

JointDesc RagdollJoint::Describe(const Rigidbody&, const Rigidbody&) const {
  JointDesc desc;
  desc.kind = kind;
  desc.anchor = transform().position();
  // Multiplied on the right because frame is relative to this object's own rotation.
  desc.frame = transform().rotation() * frame;
  desc.swingSpan1 = desc.swingSpan2 = swing;
  desc.twistSpan = twist;
  desc.hingeLow = low;
  desc.hingeHigh = high;
  return desc;
}

}  // namespace engine
