#pragma once
// A PhysicsWorld with helpers to put simple things in it, for the world-level tests.

#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/physics_world.h"

namespace test_support {

inline engine::ShapeDesc Box(glm::vec3 halfExtents) {
  return {engine::ShapeKind::Box, halfExtents};
}
inline engine::ShapeDesc Sphere(float radius) {
  engine::ShapeDesc shape{engine::ShapeKind::Sphere};
  shape.radius = radius;
  return shape;
}

class WorldFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;

  // A 20 x 1 x 20 floor whose top face is at y = 0.
  engine::ColliderId AddFloor() {
    engine::ColliderDesc floor;
    floor.pose.position = {0, -0.5f, 0};
    floor.shape = Box({10, 0.5f, 10});
    return world.CreateCollider(floor);
  }

  struct Thing {
    engine::BodyId body;
    engine::ColliderId collider;
  };
  Thing AddBody(glm::vec3 position, engine::ShapeDesc shape, bool kinematic = false,
                float mass = 1) {
    engine::BodyDesc desc;
    desc.pose.position = position;
    desc.kinematic = kinematic;
    desc.mass = mass;
    const engine::BodyId body = world.CreateBody(desc);
    engine::ColliderDesc collider;
    collider.body = body;
    collider.shape = shape;
    return {body, world.CreateCollider(collider)};
  }

  // A swept kinematic sphere, as a weapon tip is.
  Thing AddTip(glm::vec3 position, float radius) {
    const Thing tip = AddBody(position, Sphere(radius), /*kinematic=*/true);
    world.SetContinuous(tip.body, true);
    return tip;
  }

  // A kinematic body at (0, 2, 0) with two small spheres a metre above and below it.
  struct TwoChildBody {
    engine::BodyId body;
    engine::ColliderId high;
    engine::ColliderId low;
  };
  TwoChildBody AddTwoChildBody() {
    engine::BodyDesc desc;
    desc.pose.position = {0, 2, 0};
    desc.kinematic = true;
    const engine::BodyId body = world.CreateBody(desc);
    engine::ColliderDesc high;
    high.body = body;
    high.pose.position = {0, 1, 0};
    high.shape = Sphere(0.2f);
    const engine::ColliderId highChild = world.CreateCollider(high);
    engine::ColliderDesc low = high;
    low.pose.position = {0, -1, 0};
    return {body, highChild, world.CreateCollider(low)};
  }

  engine::ColliderId AddTrigger(engine::BodyId body, engine::ShapeDesc shape) {
    engine::ColliderDesc collider;
    collider.body = body;
    collider.shape = shape;
    collider.trigger = true;
    return world.CreateCollider(collider);
  }

  // Steps and gathers every contact reported along the way.
  std::vector<engine::ContactEvent> Run(int steps) {
    std::vector<engine::ContactEvent> all;
    for (int i = 0; i < steps; ++i) {
      world.Step(kStep);
      all.insert(all.end(), world.Contacts().begin(), world.Contacts().end());
    }
    return all;
  }

  static int CountPair(const std::vector<engine::ContactEvent>& events, engine::ColliderId x,
                       engine::ColliderId y) {
    int count = 0;
    for (const engine::ContactEvent& e : events) {
      count += (e.a == x && e.b == y) || (e.a == y && e.b == x);
    }
    return count;
  }

  engine::PhysicsWorld world;
};

}  // namespace test_support
