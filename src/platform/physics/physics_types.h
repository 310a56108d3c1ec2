#pragma once
// Plain data that crosses the physics layer's boundary: handles, definitions and contact records.
// Nothing here names Bullet; the world translates these into its own objects.

#include <cstdint>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

// A handle into one of the world's slot arrays. The generation makes a handle to a destroyed
// and reused slot test as stale instead of silently naming the new occupant.
template <class Tag>
struct PhysicsHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a live object

  explicit operator bool() const { return generation != 0; }
  friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
};

using BodyId = PhysicsHandle<struct BodyTag>;
using ColliderId = PhysicsHandle<struct ColliderTag>;
using JointId = PhysicsHandle<struct JointTag>;

struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  friend bool operator==(const Pose&, const Pose&) = default;
};

enum class ShapeKind { Box, Sphere, Capsule };

// Sizes in metres, already multiplied by the owner's world scale.
struct ShapeDesc {
  ShapeKind kind = ShapeKind::Box;
  glm::vec3 halfExtents{0.5f};  // box
  float radius = 0.5f;          // sphere, capsule
  float height = 2.0f;          // capsule, end to end including both caps
  int axis = 1;                 // capsule: 0 = x, 1 = y, 2 = z

  friend bool operator==(const ShapeDesc&, const ShapeDesc&) = default;
};

struct BodyDesc {
  Pose pose;
  float mass = 1.0f;                // kg
  float drag = 0.0f;                // per second, as the game's tuning uses it
  float angularDrag = 0.05f;        // per second
  float maxAngularVelocity = 7.0f;  // rad/s; keeps the game's large angular impulses sane
  bool kinematic = false;
  bool useGravity = true;
  glm::bvec3 freezePosition{false};
  glm::bvec3 freezeRotation{false};  // world axes
  bool continuous = false;           // swept collision for fast movers (tips, arrows)
  std::uint64_t userData = 0;
};

struct ColliderDesc {
  BodyId body;  // none: static geometry, and pose is in world space
  Pose pose;    // relative to the body when there is one
  ShapeDesc shape;
  bool trigger = false;
  bool enabled = true;
  // Pairs pass when each side's group meets the other's mask. A body's solid colliders act as
  // one: the body filters with the union of their groups and of their masks.
  std::uint32_t group = 1;
  std::uint32_t mask = ~0u;
  std::uint64_t userData = 0;
};

enum class JointKind {
  Fixed,      // keeps the relative pose of the two bodies at creation
  Hinge,      // one rotation about the frame's z axis, between hingeLow and hingeHigh
  ConeTwist,  // twist about the frame's x axis, swing of the x axis inside a cone
};

// Anchor and frame are in world space at creation; the world expresses them in each body.
struct JointDesc {
  JointKind kind = JointKind::Fixed;
  BodyId bodyA;
  BodyId bodyB;  // none: the joint holds bodyA to the world
  glm::vec3 anchor{0.0f};
  glm::quat frame{1.0f, 0.0f, 0.0f, 0.0f};
  float hingeLow = 0.0f, hingeHigh = 0.0f;     // radians
  float swingSpan1 = 0.0f, swingSpan2 = 0.0f;  // radians, about the frame's z and y axes
  float twistSpan = 0.0f;                      // radians
  bool collideConnected = false;
};

// A pair of colliders that began to touch during the last step. Records are sorted by the pair
// of collider slots, so the same scene delivers them in the same order every run.
struct ContactEvent {
  ColliderId a;
  ColliderId b;
  glm::vec3 point{0.0f};             // world, first contact point (midway between the surfaces)
  glm::vec3 normal{0.0f};            // world, pointing from b towards a
  glm::vec3 relativeVelocity{0.0f};  // of a relative to b at the point
  bool trigger = false;              // at least one side is a trigger
};

}  // namespace engine
