#pragma once
// What a collision-enter callback is told. Pointers are valid for the duration of the callback;
// keep Ref<> handles to anything needed later.

#include <glm/glm.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct Collision {
  // The object the contact reports as hit: the other collider's rigid body's object, or the
  // other collider's own object when it has no body.
  GameObject* gameObject = nullptr;
  Collider* collider = nullptr;      // the other side
  Collider* thisCollider = nullptr;  // the receiver's side
  Rigidbody* rigidbody = nullptr;    // the other side's body, if any
  glm::vec3 point{0.0f};             // world, first contact point
  glm::vec3 normal{0.0f};            // world, pointing towards the receiver
  glm::vec3 relativeVelocity{0.0f};  // the other side's velocity relative to the receiver's
};

}  // namespace engine
