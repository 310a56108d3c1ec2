#pragma once
// A simulated body. Its colliders are the colliders on its object and on descendants that have
// no nearer Rigidbody. Game code may move its transform at any time: a kinematic body travels
// there in the next step (contacts feel that motion), a dynamic one is placed there. After each
// step a dynamic body's pose is written back to its transform.

#include <glm/glm.hpp>

#include "platform/engine/component.h"
#include "platform/physics/physics_types.h"

namespace engine {

class PhysicsSystem;

enum class ForceMode {
  Force,    // N, acts over the next step
  Impulse,  // N s, changes momentum at once
};

class Rigidbody : public Component {
 public:
  // Authored values. The setters act at once; plain writes are picked up before the next step.
  float mass = 1.0f;
  float drag = 0.0f;
  float angularDrag = 0.05f;
  float maxAngularVelocity = 7.0f;
  bool isKinematic = false;
  bool useGravity = true;
  glm::bvec3 freezePosition{false};
  glm::bvec3 freezeRotation{false};
  // Swept collision for fast movers (weapon tips, arrows); a kinematic one reports what it touches
  // and pushes nothing.
  bool continuous = false;

  Rigidbody() = default;
  Rigidbody(const Rigidbody& other);

  void SetKinematic(bool kinematic);
  void SetUseGravity(bool enabled);
  void SetMass(float value);
  void SetDrag(float linear, float angular);
  void SetFreeze(glm::bvec3 position, glm::bvec3 rotation);
  void RemoveAllConstraints() { SetFreeze(glm::bvec3(false), glm::bvec3(false)); }
  void SetContinuous(bool enabled);

  [[nodiscard]] glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);
  [[nodiscard]] glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 velocity);
  // World space, at the centre of mass. Ignored by kinematic bodies.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(glm::vec3 torque, ForceMode mode = ForceMode::Force);

  // Something other than physics poses this body every frame (inverse kinematics). While any
  // driver holds it, the body moves as a kinematic one whatever isKinematic says.
  void AddDriver();
  void RemoveDriver();
  [[nodiscard]] bool simulatedKinematic() const { return isKinematic || drivers_ > 0; }

  [[nodiscard]] bool registered() const { return static_cast<bool>(body_); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsSystem;
  BodyDesc Describe() const;
  void ApplySettings();

  PhysicsSystem* system_ = nullptr;
  BodyId body_;
  BodyDesc applied_;  // the settings the world body has
  Pose synced_;       // the transform's pose when physics and transform last agreed
  int depth_ = 0;     // hierarchy depth: poses are written back parents first
  int drivers_ = 0;
};

}  // namespace engine
