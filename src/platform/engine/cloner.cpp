#include "platform/engine/cloner.h"

#include <cassert>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/scene.h"

namespace engine {

// Copies a hierarchy in passes that depend on each other. It lists the sources in pre-order,
// creates bare objects with their transforms, links parents, reserves an id for each live
// component, and only then copies the components while the id map is in scope. sources and copies
// run in parallel, so one index names an object and its copy. The root is hooked under its parent
// last, inside the lifecycle batch.
GameObject& Cloner::Clone(const GameObject& source, Scene& target, Transform* parent) {
  std::vector<const GameObject*> sources;
  source.VisitHierarchy(true, [&sources](const GameObject& object) {
    sources.push_back(&object);
    return true;
  });

  CloneMap map;
  std::vector<GameObject*> copies;
  copies.reserve(sources.size());
  for (const GameObject* original : sources) {
    auto copy = std::make_unique<GameObject>(original->name(), target);
    copy->tag_ = original->tag_;
    copy->layer_ = original->layer_;
    copy->activeSelf_ = original->activeSelf_;
    const Transform& from = original->transform();
    Transform& to = copy->transform();
    to.localPosition_ = from.localPosition_;
    to.localRotation_ = from.localRotation_;
    to.localScale_ = from.localScale_;
    // Objects and transforms have separate ids, and a handle may point at either, so both are
    // mapped.
    map.Add(original->id(), copy->id());
    map.Add(from.id(), to.id());
    copies.push_back(&target.Adopt(std::move(copy)));
  }
  // Rebuild the hierarchy; the copy of a source's parent precedes it in pre-order.
  for (std::size_t i = 1; i < sources.size(); ++i) {
    const Transform* sourceParent = sources[i]->transform().parent();
    // Finds the parent's index, which also picks its copy. The search has no bound: it ends
    // because the parent of each object after the root is in the list.
    std::size_t p = 0;
    while (&sources[p]->transform() != sourceParent) ++p;
    copies[i]->transform().parent_ = &copies[p]->transform();
    copies[p]->transform().children_.push_back(&copies[i]->transform());
  }

  // Ids are reserved before any component is copied, so that a handle to a component copied later
  // can already be remapped.
  std::vector<ObjectId> componentIds;
  for (const GameObject* original : sources) {
    for (const auto& component : original->components()) {
      if (component->destroyed()) continue;
      const ObjectId id = Object::ReserveId();
      map.Add(component->id(), id);
      componentIds.push_back(id);
    }
  }
  map.Seal();

  Engine* engine = Engine::TryCurrent();
  if (engine) engine->lifecycle().BeginBatch();
  {
    CloneMap::Scope remapping(map);
    Object::ReservedIds ids(std::move(componentIds));
    // Must visit components in the same order as the reserving loop and skip the same destroyed
    // ones, or copies would take ids mapped to other components.
    for (std::size_t i = 0; i < sources.size(); ++i) {
      for (const auto& component : sources[i]->components()) {
        if (component->destroyed()) continue;
        assert(component->cloner_ && "component type is not copyable; give it a copy constructor");
        std::unique_ptr<Component> copy = component->cloner_(*component);
        copies[i]->Attach(std::move(copy), component->cloner_, component->typeName_,
                          component->typeId_, component->frameHooks_);
      }
    }
    assert(ids.allUsed() && "a component's copy constructed another engine object");
  }

  GameObject& root = *copies.front();
  if (parent) {
    root.transform().parent_ = parent;
    parent->children_.push_back(&root.transform());
    parent->gameObject().scene().NoteHierarchyChanged();
  }
  target.NoteHierarchyChanged();
  root.transform().MarkWorldDirty();
  // The batch holds every copied component; only those active in the hierarchy wake when it
  // closes, the rest on their first activation.
  root.UpdateActiveFlags();
  if (engine) engine->lifecycle().EndBatch();
  return root;
}

}  // namespace engine
