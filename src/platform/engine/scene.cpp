/*
 * Keeps a scene's ownership list in step with the two things derived from it: componentsByType_,
 * raw pointers grouped by class id, and hierarchyVersion_, whose change makes OutermostWith search
 * afresh. Adopt brings an object in and indexes the components it already has. Release takes a
 * whole subtree out without destroying it, for another scene to adopt or for Free to destroy.
 */
#include "platform/engine/scene.h"

#include <algorithm>

namespace engine {

Scene::~Scene() {
  // Children first, so that no object outlives the parent its transform points at.
  while (!objects_.empty()) objects_.pop_back();
}

GameObject& Scene::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(std::move(name), *this);
  GameObject& created = Adopt(std::move(object));
  if (parent) created.transform().SetParent(parent, false);
  return created;
}

GameObject& Scene::Adopt(std::unique_ptr<GameObject> object) {
  object->scene_ = this;
  for (const auto& component : object->components()) IndexComponent(*component);
  objects_.push_back(std::move(object));
  NoteHierarchyChanged();
  return *objects_.back();
}

void Scene::IndexComponent(Component& component) {
  const ComponentTypeId type = component.typeId_;
  // Class ids index the outer list directly: id 7 with 3 lists present grows it to 8, and the new
  // lists before it stay empty.
  if (type >= componentsByType_.size()) componentsByType_.resize(type + 1);
  componentsByType_[type].push_back(&component);
  NoteHierarchyChanged();
}

void Scene::UnindexComponent(Component& component) {
  const ComponentTypeId type = component.typeId_;
  if (type < componentsByType_.size()) std::erase(componentsByType_[type], &component);
  NoteHierarchyChanged();
}

void Scene::UnindexComponents(const std::vector<std::unique_ptr<GameObject>>& leaving) {
  // One pass over each class's list, however many of its components leave.
  std::vector<Component*> gone;
  std::vector<ComponentTypeId> types;
  for (const auto& object : leaving) {
    for (const auto& component : object->components()) {
      gone.push_back(component.get());
      types.push_back(component->typeId_);
    }
  }
  // Three objects that each carry classes 2 and 5 give the ids 2, 5, 2, 5, 2, 5, which reduce to 2
  // and 5: two lists are walked, not six. Sorting gone makes each lookup a binary search.
  std::sort(gone.begin(), gone.end());
  std::sort(types.begin(), types.end());
  types.erase(std::unique(types.begin(), types.end()), types.end());
  for (const ComponentTypeId type : types) {
    if (type >= componentsByType_.size()) continue;
    std::erase_if(componentsByType_[type], [&gone](Component* component) {
      return std::binary_search(gone.begin(), gone.end(), component);
    });
  }
}

Scene::OutermostCache& Scene::OutermostCacheFor(ComponentTypeId type) const {
  for (OutermostCache& cache : outermost_) {
    if (cache.type == type) return cache;
  }
  // The returned reference holds only until another class is added, as push_back may move the
  // caches.
  outermost_.push_back({type, 0, {}});
  return outermost_.back();
}

std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> roots;
  for (const auto& object : objects_) {
    if (!object->transform().parent()) roots.push_back(object.get());
  }
  return roots;
}

GameObject* Scene::Find(std::string_view name) const {
  return FindFirst([name](const GameObject& object) { return object.name() == name; });
}

GameObject* Scene::FindWithTag(std::string_view tag) const {
  return FindFirst([tag](const GameObject& object) { return object.tag() == tag; });
}

std::vector<std::unique_ptr<GameObject>> Scene::Release(GameObject& root) {
  std::vector<GameObject*> subtree;
  root.VisitHierarchy(true, [&subtree](const GameObject& object) {
    subtree.push_back(const_cast<GameObject*>(&object));
    return true;
  });
  std::vector<std::unique_ptr<GameObject>> released;
  // Keep creation order so that the receiving scene iterates them the same way.
  for (auto& owned : objects_) {
    if (std::find(subtree.begin(), subtree.end(), owned.get()) != subtree.end()) {
      released.push_back(std::move(owned));
    }
  }
  // The moved-out slots are null and must go before anything walks objects_, since ForEachRoot
  // dereferences the entries it visits.
  std::erase_if(objects_, [](const auto& owned) { return owned == nullptr; });
  UnindexComponents(released);
  NoteHierarchyChanged();
  return released;
}

void Scene::Free(GameObject& root) {
  // Detached first, because Release leaves the root's parent link as it is, and a parent outside
  // the subtree would keep a pointer to a freed child.
  root.transform().DetachFromParent();
  auto released = Release(root);
  // Deepest first: a child's destructor must not see a freed parent.
  while (!released.empty()) released.pop_back();
}

}  // namespace engine
