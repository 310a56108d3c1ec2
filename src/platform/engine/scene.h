#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/game_object.h"

namespace engine {

// A set of scene objects. The loaded game scene and the persistent scene (objects that survive
// loads) are live: their components get hooks and per-frame calls. The template library is
// dormant: its objects are data, cloned by Instantiate, and never run.
class Scene {
 public:
  enum class Kind { Live, Persistent, Templates };

  Scene(std::string name, Kind kind) : name_(std::move(name)), kind_(kind) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  [[nodiscard]] const std::string& name() const { return name_; }
  [[nodiscard]] Kind kind() const { return kind_; }
  [[nodiscard]] bool live() const { return kind_ != Kind::Templates; }

  // A new active object, under `parent` (keeping a zero local placement) or at the root.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);

  // Root objects in creation order.
  [[nodiscard]] std::vector<GameObject*> Roots() const;
  // Calls `visit` with each root in creation order until it returns false, without building a
  // list; objects created meanwhile are not visited.
  template <class Visitor>
  void ForEachRoot(Visitor&& visit) const {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
      GameObject& object = *objects_[i];
      if (!object.transform().parent() && !visit(object)) return;
    }
  }
  // Every object, in hierarchy order (each root, then its descendants pre-order).
  template <class Visitor>
  void VisitAll(bool includeInactive, Visitor&& visit) const {
    ForEachRoot(
        [&](const GameObject& root) { return root.VisitHierarchy(includeInactive, visit); });
  }

  // The first active, live object in hierarchy order that `matches`.
  template <class Predicate>
  [[nodiscard]] GameObject* FindFirst(Predicate matches) const {
    GameObject* found = nullptr;
    VisitAll(false, [&](const GameObject& object) {
      if (object.destroyed() || !matches(object)) return true;
      found = const_cast<GameObject*>(&object);
      return false;
    });
    return found;
  }
  [[nodiscard]] GameObject* Find(std::string_view name) const;
  [[nodiscard]] GameObject* FindWithTag(std::string_view tag) const;
  template <class T>
  [[nodiscard]] T* FindObjectOfType() const {
    T* found = nullptr;
    VisitAll(false, [&found](const GameObject& object) {
      if (object.destroyed()) return true;
      found = object.GetComponent<T>();
      return found == nullptr;
    });
    return found;
  }
  // Every component of type T on a live object, in hierarchy order, without building a list:
  // for the questions asked every frame.
  template <class T, class Visitor>
  void ForEachObjectOfType(Visitor&& visit, bool includeInactive = false) const {
    VisitAll(includeInactive, [&visit](const GameObject& object) {
      if (!object.destroyed()) object.ForEachComponent<T>(visit);
      return true;
    });
  }
  // The same components as ForEachObjectOfType (live objects only), in no promised order: a
  // flat pass over the scene's objects instead of a walk of its hierarchy, for per-frame
  // questions whose answer does not depend on the order.
  template <class T, class Visitor>
  void ForEachComponentOfTypeAnyOrder(Visitor&& visit) const {
    const std::size_t count = objects_.size();
    for (std::size_t i = 0; i < count; ++i) {
      const GameObject& object = *objects_[i];
      if (object.activeInHierarchy() && !object.destroyed()) object.ForEachComponent<T>(visit);
    }
  }
  template <class T>
  [[nodiscard]] std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> found;
    ForEachObjectOfType<T>([&found](T& match) { found.push_back(&match); }, includeInactive);
    return found;
  }

  [[nodiscard]] int objectCount() const { return static_cast<int>(objects_.size()); }

 private:
  friend class Lifecycle;
  friend class Engine;
  friend class Cloner;
  friend void DontDestroyOnLoad(GameObject& object);

  GameObject& Adopt(std::unique_ptr<GameObject> object);
  std::vector<std::unique_ptr<GameObject>> Release(GameObject& root);
  void Free(GameObject& root);

  std::string name_;
  Kind kind_;
  std::vector<std::unique_ptr<GameObject>> objects_;
};

}  // namespace engine
