/*
 * Holds the state of a scene node and the templates that add and find its components. AddComponent
 * records what is known of T, such as how to copy it, before Attach stores the component as a
 * plain Component. Lookups on one object walk components_ in attachment order and skip destroyed
 * entries, which stay listed until Lifecycle collects them. Searches through the descendants go
 * through VisitHierarchy, which also applies the inactive filter.
 */
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/component_type.h"
#include "platform/engine/transform.h"
#include "platform/engine/type_name.h"

namespace engine {

class Scene;

// A named node of a scene: a transform, a tag, a layer, an active flag and its components.
// Scenes own their objects; everything else refers to them through Ref<GameObject>.
class GameObject : public Object {
 public:
  GameObject(std::string name, Scene& scene);
  ~GameObject() override;
  // The transform and the components refer back to this object, so it cannot be copied.
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  [[nodiscard]] const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  [[nodiscard]] bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  [[nodiscard]] int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  [[nodiscard]] bool activeSelf() const { return activeSelf_; }
  // True when this object's own flag and those of all its parents are set; the result is cached
  // and kept by RefreshActiveInHierarchy.
  [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  [[nodiscard]] Transform& transform() { return transform_; }
  [[nodiscard]] const Transform& transform() const { return transform_; }
  [[nodiscard]] Scene& scene() const { return *scene_; }

  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    // T's constructor runs before the component has its object, so work that needs gameObject()
    // belongs in Awake, which may run before AddComponent returns.
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    Component::CloneFunction cloner = nullptr;
    // A type without a copy constructor keeps a null cloner.
    if constexpr (std::is_copy_constructible_v<T>) {
      cloner = [](const Component& source) -> std::unique_ptr<Component> {
        return std::make_unique<T>(static_cast<const T&>(source));
      };
    }
    Attach(std::move(component), cloner, FullTypeName<T>(), ComponentTypeIdOf<T>(),
           FrameHooksOf<T>());
    return added;
  }

  template <class T>
  [[nodiscard]] T* GetComponent() const {
    for (const auto& component : components_) {
      if (component->destroyed()) continue;
      if (T* match = ComponentAs<T>(*component, component->typeId_)) return match;
    }
    return nullptr;
  }

  // Calls `visit` with each live T in attachment order, without building a list.
  template <class T, class Visitor>
  void ForEachComponent(Visitor&& visit) const {
    // `visit` must not add components to this object: growth of components_ would invalidate this
    // loop.
    for (const auto& component : components_) {
      if (component->destroyed()) continue;
      if (T* match = ComponentAs<T>(*component, component->typeId_)) visit(*match);
    }
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetComponents() const {
    // The list is a snapshot, so the caller may add components while walking it.
    std::vector<T*> found;
    ForEachComponent<T>([&found](T& match) { found.push_back(&match); });
    return found;
  }

  // Self first, then each parent up to the root.
  template <class T>
  [[nodiscard]] T* GetComponentInParent() const {
    // Inactive parents are searched too.
    for (const Transform* t = &transform_; t; t = t->parent()) {
      if (T* match = t->gameObject().GetComponent<T>()) return match;
    }
    return nullptr;
  }

  // Self, then the descendants in hierarchy (pre-order) order.
  template <class T>
  [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
    T* found = nullptr;
    // Stops at the first match. By default an inactive starting object yields null even if it has
    // a T itself.
    VisitHierarchy(includeInactive, [&found](const GameObject& object) {
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }

  template <class T>
  [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    VisitHierarchy(includeInactive, [&found](const GameObject& object) {
      object.ForEachComponent<T>([&found](T& match) { found.push_back(&match); });
      return true;
    });
    return found;
  }

  // Visits this object and its descendants in pre-order until `visit` returns false.
  template <class Visitor>
  bool VisitHierarchy(bool includeInactive, Visitor&& visit) const {
    // Returning true skips this subtree but lets the walk go on: with inactive B and active D
    // under A, and C under B, the visits are A, D.
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(*this)) return false;
    // A false result passes up through each level and ends the whole walk. `visit` must not change
    // the list of children being walked.
    for (const Transform* child : transform_.children()) {
      if (!child->gameObject().VisitHierarchy(includeInactive, visit)) return false;
    }
    return true;
  }

  [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
    return components_;
  }

 private:
  friend class Transform;
  friend class Scene;
  friend class Lifecycle;
  friend class Cloner;

  void Attach(std::unique_ptr<Component> component, Component::CloneFunction cloner,
              std::string_view typeName, ComponentTypeId typeId, std::uint8_t frameHooks);
  void Detach(Component& component);
  void OnParentChanged();
  void RefreshActiveInHierarchy();
  void UpdateActiveFlags();

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  Scene* scene_;
  Transform transform_;
  // Declared last, so the components are destroyed before transform_ and the other members.
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
