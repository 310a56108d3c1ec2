#pragma once

#include <cstdint>
#include <memory>
#include <span>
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
  // The same components as ForEachObjectOfType (live objects only), in no promised order: read
  // from the scene's lists of components by class, so that a per-frame question whose answer
  // does not depend on the order visits only the components it asks about.
  template <class T, class Visitor>
  void ForEachComponentOfTypeAnyOrder(Visitor&& visit) const {
    for (std::size_t type = 0; type < componentsByType_.size(); ++type) {
      const std::size_t count = componentsByType_[type].size();
      if (count == 0) continue;
      const auto id = static_cast<ComponentTypeId>(type);
      // Id 0 (never handed out by AddComponent) is answered component by component.
      if (id != 0 && !ComponentAs<T>(*componentsByType_[type].front(), id)) continue;
      for (std::size_t i = 0; i < count; ++i) {
        Component& component = *componentsByType_[type][i];
        const GameObject& object = component.gameObject();
        if (component.destroyed() || !object.activeInHierarchy() || object.destroyed()) continue;
        if (T* match = ComponentAs<T>(component, id)) visit(*match);
      }
    }
  }
  // The objects carrying a T below no other object carrying one, in hierarchy order, inactive
  // ones included (destroyed ones not): kept between calls and found again only once objects,
  // parents or components have changed, so that a per-frame walk of, say, the interface's
  // canvases starts at them instead of walking the whole scene.
  template <class T>
  [[nodiscard]] std::span<GameObject* const> OutermostWith() const {
    OutermostCache& cache = OutermostCacheFor(ComponentTypeIdOf<T>());
    if (cache.version != hierarchyVersion_) {
      cache.objects.clear();
      ForEachRoot([&cache](const GameObject& root) {
        CollectOutermost(
            root, [](const GameObject& object) { return object.GetComponent<T>() != nullptr; },
            cache.objects);
        return true;
      });
      cache.version = hierarchyVersion_;
    }
    return cache.objects;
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
  friend class GameObject;
  friend class Transform;
  friend void DontDestroyOnLoad(GameObject& object);

  struct OutermostCache {
    ComponentTypeId type = 0;
    std::uint64_t version = 0;
    std::vector<GameObject*> objects;
  };

  GameObject& Adopt(std::unique_ptr<GameObject> object);
  std::vector<std::unique_ptr<GameObject>> Release(GameObject& root);
  void Free(GameObject& root);
  // Objects, parents, components or what is destroyed changed: what OutermostWith kept is stale.
  void NoteHierarchyChanged() { ++hierarchyVersion_; }
  void IndexComponent(Component& component);
  void UnindexComponent(Component& component);
  void UnindexComponents(const std::vector<std::unique_ptr<GameObject>>& leaving);
  OutermostCache& OutermostCacheFor(ComponentTypeId type) const;
  template <class Has>
  static void CollectOutermost(const GameObject& object, const Has& has,
                               std::vector<GameObject*>& into) {
    if (object.destroyed()) return;
    if (has(object)) {
      into.push_back(const_cast<GameObject*>(&object));
      return;
    }
    for (const Transform* child : object.transform().children()) {
      CollectOutermost(child->gameObject(), has, into);
    }
  }

  std::string name_;
  Kind kind_;
  std::vector<std::unique_ptr<GameObject>> objects_;
  // By concrete class id: the components of the scene's objects, in attachment order.
  std::vector<std::vector<Component*>> componentsByType_;
  std::uint64_t hierarchyVersion_ = 1;  // caches start at 0, so the first use finds afresh
  mutable std::vector<OutermostCache> outermost_;
};

}  // namespace engine
