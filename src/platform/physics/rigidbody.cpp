/*
 * Holds a body's authored settings and forwards changes and queries to the physics world while the
 * component is registered. Enabling registers it with the PhysicsSystem and disabling unregisters
 * it. Setters write the public field first and then sync, so a change made while unregistered
 * stays in the field, whereas velocities and forces have nowhere to be kept and are dropped.
 */
#include "platform/physics/rigidbody.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/physics/physics_system.h"

namespace engine {

// Copies the authored values alone. The system pointer, body handle and driver count keep their
// defaults, so a copy never shares the original's world body and starts with no drivers.
Rigidbody::Rigidbody(const Rigidbody& other)
    : Component(other),
      mass(other.mass),
      drag(other.drag),
      angularDrag(other.angularDrag),
      maxAngularVelocity(other.maxAngularVelocity),
      isKinematic(other.isKinematic),
      useGravity(other.useGravity),
      freezePosition(other.freezePosition),
      freezeRotation(other.freezeRotation),
      continuous(other.continuous) {}

void Rigidbody::OnEnable() {
  PhysicsSystem::Of(Engine::Current()).Register(*this);
}

// system_ is still null if the component was never registered.
void Rigidbody::OnDisable() {
  if (system_) system_->Unregister(*this);
}

BodyDesc Rigidbody::Describe() const {
  BodyDesc desc;
  desc.mass = mass;
  desc.drag = drag;
  desc.angularDrag = angularDrag;
  desc.maxAngularVelocity = maxAngularVelocity;
  // Uses the combined state, so a driven body is described as kinematic even when isKinematic is
  // false.
  desc.kinematic = simulatedKinematic();
  desc.useGravity = useGravity;
  desc.freezePosition = freezePosition;
  desc.freezeRotation = freezeRotation;
  desc.continuous = continuous;
  return desc;
}

void Rigidbody::ApplySettings() {
  if (registered()) system_->SyncSettings(*this);
}

// While a driver holds the body, passing false changes the field but the body stays kinematic
// until the last driver is removed.
void Rigidbody::SetKinematic(bool kinematic) {
  isKinematic = kinematic;
  ApplySettings();
}

void Rigidbody::AddDriver() {
  ++drivers_;
  ApplySettings();
}

void Rigidbody::RemoveDriver() {
  // Clamped at zero, so a surplus removal cannot cancel a later AddDriver.
  drivers_ = std::max(drivers_ - 1, 0);
  ApplySettings();
}

void Rigidbody::SetUseGravity(bool enabled) {
  useGravity = enabled;
  ApplySettings();
}

void Rigidbody::SetMass(float value) {
  mass = value;
  ApplySettings();
}

void Rigidbody::SetDrag(float linear, float angular) {
  drag = linear;
  angularDrag = angular;
  ApplySettings();
}

void Rigidbody::SetFreeze(glm::bvec3 position, glm::bvec3 rotation) {
  freezePosition = position;
  freezeRotation = rotation;
  ApplySettings();
}

void Rigidbody::SetContinuous(bool enabled) {
  continuous = enabled;
  ApplySettings();
}

glm::vec3 Rigidbody::velocity() const {
  return registered() ? system_->world().LinearVelocity(body_) : glm::vec3(0.0f);
}

void Rigidbody::SetVelocity(glm::vec3 value) {
  if (registered()) system_->world().SetLinearVelocity(body_, value);
}

glm::vec3 Rigidbody::angularVelocity() const {
  return registered() ? system_->world().AngularVelocity(body_) : glm::vec3(0.0f);
}

void Rigidbody::SetAngularVelocity(glm::vec3 value) {
  if (registered()) system_->world().SetAngularVelocity(body_, value);
}

// Without a world body the force is discarded, not queued for later.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (!registered()) return;
  PhysicsWorld& world = system_->world();
  mode == ForceMode::Impulse ? world.ApplyImpulse(body_, force) : world.AddForce(body_, force);
}

void Rigidbody::AddTorque(glm::vec3 torque, ForceMode mode) {
  if (!registered()) return;
  PhysicsWorld& world = system_->world();
  mode == ForceMode::Impulse ? world.ApplyAngularImpulse(body_, torque)
                             : world.AddTorque(body_, torque);
}

}  // namespace engine
