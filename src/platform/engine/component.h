#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/component_type.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a scene object. Derive, override the hooks you need and keep authored
// references as Ref<> fields: a template is cloned by copy-constructing its components, and
// handles that point inside the template are remapped into the clone. Runtime resources (a
// physics body, a GPU buffer) are created in Awake or OnEnable, never copied.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other);
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  [[nodiscard]] GameObject& gameObject() const { return *gameObject_; }
  [[nodiscard]] Transform& transform() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  [[nodiscard]] bool isActiveAndEnabled() const;

  // Starts a timed routine owned by this component; refused (logged, empty handle) when the
  // object is inactive. Runs synchronously up to its first wait.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();
  // Calls `action` after `seconds` of game time, unless this component is gone by then.
  RoutineHandle Invoke(std::function<void()> action, float seconds);

  // Lower runs earlier, in creation hooks and in every per-frame pass; default 0.
  [[nodiscard]] virtual int ExecutionOrder() const { return 0; }

  // Lifecycle hooks, all optional.
  virtual void Awake() {}     // on creation (the object active), else on first activation
  virtual void OnEnable() {}  // enabled and active in the hierarchy
  virtual void Start() {}     // once, before its first Update, after its batch's Awakes
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Contacts, delivered after the physics step in a stable order.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Cloner;
  friend class Scene;
  using CloneFunction = std::unique_ptr<Component> (*)(const Component&);

  GameObject* gameObject_ = nullptr;
  CloneFunction cloner_ = nullptr;
  std::string_view typeName_;
  ComponentTypeId typeId_ = 0;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableHooked_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
};

}  // namespace engine
