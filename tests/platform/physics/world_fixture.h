#pragma once
// A PhysicsWorld with helpers to put simple things in it, for the world-level tests.

#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"

namespace engine::test {

inline ShapeDesc Box(glm::vec3 halfExtents) {
  return {ShapeKind::Box, halfExtents};
}
inline ShapeDesc Sphere(float radius) {
  ShapeDesc shape{ShapeKind::Sphere};
  shape.radius = radius;
  return shape;
}

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  // A 20 x 1 x 20 floor whose top face is at y = 0.
  ColliderId AddFloor() {
    ColliderDesc floor;
    floor.pose.position = {0, -0.5f, 0};
    floor.shape = Box({10, 0.5f, 10});
    return world.CreateCollider(floor);
  }

  struct Thing {
    BodyId body;
    ColliderId collider;
  };
  Thing AddBody(glm::vec3 position, ShapeDesc shape, bool kinematic = false, float mass = 1) {
    BodyDesc desc;
    desc.pose.position = position;
    desc.kinematic = kinematic;
    desc.mass = mass;
    const BodyId body = world.CreateBody(desc);
    ColliderDesc collider;
    collider.body = body;
    collider.shape = shape;
    return {body, world.CreateCollider(collider)};
  }

  ColliderId AddTrigger(BodyId body, ShapeDesc shape) {
    ColliderDesc collider;
    collider.body = body;
    collider.shape = shape;
    collider.trigger = true;
    return world.CreateCollider(collider);
  }

  // Steps and gathers every contact reported along the way.
  std::vector<ContactEvent> Run(int steps) {
    std::vector<ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
      world.Step(kStep);
      all.insert(all.end(), world.Contacts().begin(), world.Contacts().end());
    }
    return all;
  }

  static int CountPair(const std::vector<ContactEvent>& events, ColliderId x, ColliderId y) {
    int count = 0;
    for (const ContactEvent& e : events) {
      count += (e.a == x && e.b == y) || (e.a == y && e.b == x);
    }
    return count;
  }

  PhysicsWorld world;
};

}  // namespace engine::test
