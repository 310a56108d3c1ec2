#pragma once
// A collision shape on a scene object. It belongs to the nearest Rigidbody on its object or an
// ancestor; with none it is static geometry. The component's enabled switch is the collider's:
// a disabled collider touches nothing, and enabling it again while it overlaps something
// reports a new contact. Size fields may be changed at any time; they, the object's scale and
// the collider's placement under its body are picked up before the next step.

#include <cstdint>

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/physics/physics_types.h"

namespace engine {

class PhysicsSystem;
class Rigidbody;

class Collider : public Component {
 public:
  bool isTrigger = false;
  glm::vec3 center{0.0f};  // in the object's own frame, unscaled
  // Pairs pass when each side's group meets the other's mask (a fighter's own tip and body,
  // a bomb leaving its thrower). The colliders of one body filter as one.
  std::uint32_t collisionGroup = 1;
  std::uint32_t collisionMask = ~0u;

  Collider() = default;
  Collider(const Collider& other);

  // The body this collider belongs to now; nullptr for static geometry or when not in a world.
  [[nodiscard]] Rigidbody* attachedRigidbody() const { return attached_; }

  // The shape at the given world scale.
  [[nodiscard]] virtual ShapeDesc Shape(glm::vec3 scale) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  PhysicsSystem* system_ = nullptr;
  ColliderId collider_;
  Rigidbody* attached_ = nullptr;
  // What the world was last given, to notice changes.
  ShapeDesc shape_;
  Pose pose_;
  bool trigger_ = false;
};

class BoxCollider : public Collider {
 public:
  glm::vec3 size{1.0f};
  ShapeDesc Shape(glm::vec3 scale) const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  void SetRadius(float value) { radius = value; }
  ShapeDesc Shape(glm::vec3 scale) const override;
};

class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.0f;  // end to end, caps included
  int direction = 1;    // axis: 0 = x, 1 = y, 2 = z
  ShapeDesc Shape(glm::vec3 scale) const override;
};

}  // namespace engine
