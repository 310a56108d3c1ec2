/*
 * Enrols colliders with the current engine's physics system while they are enabled, and turns
 * their size fields and a world scale into a ShapeDesc. Scales are taken as absolute values, so
 * mirroring an object never yields a negative size.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/physics/physics_system.h"

namespace engine {

// Copies settings only: the system, collider id and attached body keep their defaults, so a copy
// starts unregistered.
Collider::Collider(const Collider& other)
    : Component(other),
      isTrigger(other.isTrigger),
      center(other.center),
      collisionGroup(other.collisionGroup),
      collisionMask(other.collisionMask) {}

void Collider::OnEnable() {
  PhysicsSystem::Of(Engine::Current()).Register(*this);
}

void Collider::OnDisable() {
  if (system_) system_->Unregister(*this);
}

ShapeDesc BoxCollider::Shape(glm::vec3 scale) const {
  return {ShapeKind::Box, 0.5f * size * glm::abs(scale)};
}

ShapeDesc SphereCollider::Shape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  ShapeDesc shape{ShapeKind::Sphere};
  shape.radius = radius * std::max({s.x, s.y, s.z});
  return shape;
}

ShapeDesc CapsuleCollider::Shape(glm::vec3 scale) const {
  const glm::vec3 s = glm::abs(scale);
  const int axis = std::clamp(direction, 0, 2);
  float across = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (i != axis) across = std::max(across, s[i]);
  }
  ShapeDesc shape{ShapeKind::Capsule};
  shape.radius = radius * across;
  // Never shorter than its two caps: radius 0.5, height 2 and scale (1, 0.25, 3) along y give
  // radius 1.5 and height 3, a sphere.
  shape.height = std::max(height * s[axis], 2.0f * shape.radius);
  shape.axis = axis;
  return shape;
}

}  // namespace engine
