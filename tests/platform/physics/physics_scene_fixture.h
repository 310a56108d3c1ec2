#pragma once
// An engine with helpers to build physics objects out of components, for the component tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/engine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/physics_system.h"
#include "platform/physics/rigidbody.h"

namespace test_support {

// Writes down every contact its object receives, as "Collision:<other>" or "Trigger:<other>",
// where <other> is the name of the object the contact reports as hit.
class ContactRecorder : public engine::Component {
 public:
  ContactRecorder() = default;
  explicit ContactRecorder(std::vector<std::string>* journal) : journal_(journal) {}
  void OnCollisionEnter(const engine::Collision& collision) override {
    journal_->push_back(gameObject().name() + " Collision:" + collision.gameObject->name());
    last = collision;
  }
  void OnTriggerEnter(engine::Collider& other) override {
    journal_->push_back(gameObject().name() + " Trigger:" + other.gameObject().name());
  }
  engine::Collision last;

 private:
  std::vector<std::string>* journal_ = nullptr;
};

class PhysicsSceneTest : public ::testing::Test {
 protected:
  static constexpr double kStep = 0.02;

  // Frames exactly one fixed step long. The engine accumulates the frame time as a float, so
  // the fixed step is given the same float value, or rounding would skip a step now and then.
  PhysicsSceneTest() { engine.time().SetFixedDelta(static_cast<float>(kStep)); }

  void Step(int fixedSteps = 1) {
    for (int i = 0; i < fixedSteps; ++i) engine.Tick(static_cast<float>(kStep));
  }
  std::vector<std::string> Take() { return std::exchange(journal, {}); }

  engine::GameObject& Object(std::string name, glm::vec3 position,
                             engine::Transform* parent = nullptr) {
    engine::GameObject& object = engine::CreateGameObject(std::move(name), parent);
    object.transform().SetPosition(position);
    return object;
  }
  engine::Rigidbody& Body(engine::GameObject& object, bool kinematic, bool gravity = true) {
    engine::Rigidbody& body = object.AddComponent<engine::Rigidbody>();
    body.isKinematic = kinematic;
    body.useGravity = gravity;
    return body;
  }
  template <class C = engine::BoxCollider>
  C& Shape(engine::GameObject& object, bool trigger = false) {
    C& collider = object.AddComponent<C>();
    collider.isTrigger = trigger;
    return collider;
  }
  ContactRecorder& Record(engine::GameObject& object) {
    return object.AddComponent<ContactRecorder>(&journal);
  }
  engine::GameObject& Floor() {
    engine::GameObject& floor = Object("Floor", {0, -0.5f, 0});
    Shape(floor).size = {20, 1, 20};
    return floor;
  }

  std::vector<std::string> journal;  // outlives the engine, whose shutdown still runs hooks
  engine::Engine engine;
};

}  // namespace test_support
