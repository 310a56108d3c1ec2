#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>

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
// The per-frame hooks, as bits: a component is called in a pass only when its class has the
// pass's hook.
enum FrameHook : std::uint8_t {
  kFixedUpdateHook = 1,
  kUpdateHook = 2,
  kLateUpdateHook = 4,
};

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
  std::uint8_t frameHooks_ = kFixedUpdateHook | kUpdateHook | kLateUpdateHook;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableHooked_ = false;  // OnEnable ran and OnDisable has not yet
  bool started_ = false;
};

// The per-frame hooks class T declares or inherits from a class below Component: only a hook
// seen to be Component's own do-nothing one is left out, so one the class keeps out of reach
// (protected or private) counts as had.
template <class T>
constexpr std::uint8_t FrameHooksOf() {
  using Plain = void (Component::*)();
  std::uint8_t hooks = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), Plain>; }) {
    hooks |= kFixedUpdateHook;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), Plain>; }) {
    hooks |= kUpdateHook;
  }
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), Plain>; }) {
    hooks |= kLateUpdateHook;
  }
  return hooks;
}

}  // namespace engine
