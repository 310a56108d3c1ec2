/*
 * Decides when component hooks run and when destroyed things are freed. Wake takes a component
 * through Awake and OnEnable and queues its Start, which FlushStarts runs before the next pass.
 * Hooks can add, disable or destroy other components, so lists are gathered first and entries are
 * tested again just before use. Destroying marks and runs hooks at once, but memory is kept until
 * CollectDestroyed, so the raw pointers in the pass lists stay valid until then.
 */
#include "platform/engine/lifecycle.h"

#include <algorithm>
#include <cassert>

#include "platform/engine/component.h"
#include "platform/engine/game_object.h"
#include "platform/engine/routine_scheduler.h"
#include "platform/engine/scene.h"

namespace engine {

void Lifecycle::EndBatch() {
  if (--batchDepth_ > 0) return;
  // The batch wakes from a scratch list, whose room batch_ takes for the next batch.
  WithScratchList([this](std::vector<Ref<Component>>& batch) {
    // batch_ is empty again before the first hook, so a batch opened by a hook collects its own
    // components.
    batch.swap(batch_);
    const auto earlier = [](const Ref<Component>& a, const Ref<Component>& b) {
      const Component* left = a.get();
      const Component* right = b.get();
      return (left ? left->ExecutionOrder() : 0) < (right ? right->ExecutionOrder() : 0);
    };
    // A stable sort takes a heap buffer; a copy's batch is mostly in order already.
    if (!std::is_sorted(batch.begin(), batch.end(), earlier)) {
      // Equal orders keep the order they were queued in: 0, -5, 0 becomes -5, 0, 0 with the two
      // zeros unswapped.
      std::stable_sort(batch.begin(), batch.end(), earlier);
    }
    for (const Ref<Component>& ref : batch) {
      Component* component = ref.get();
      if (component && component->gameObject().activeInHierarchy()) Wake(*component);
    }
  });
}

void Lifecycle::OnAdded(Component& component) {
  if (!component.gameObject().scene().live()) return;
  if (batchDepth_ > 0) {
    batch_.emplace_back(component);
    return;
  }
  if (component.gameObject().activeInHierarchy()) Wake(component);
}

// Each step is guarded by its flag, set before the hook runs, so a component queued twice in one
// batch still wakes once.
void Lifecycle::Wake(Component& component) {
  if (component.destroyed()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    Register(component);
    component.Awake();
    if (component.destroyed() || !component.gameObject().activeInHierarchy()) return;
  }
  if (component.enabled_ && !component.enableHooked_) {
    component.enableHooked_ = true;
    component.OnEnable();
    if (!component.started_) pendingStarts_.emplace_back(component);
  }
}

namespace {

// The hook of each pass, by its slot in passOrders_.
constexpr std::array<std::uint8_t, 3> kPassHooks = {kFixedUpdateHook, kUpdateHook, kLateUpdateHook};
// Each value indexes both kPassHooks and passOrders_, so the order here must match the hooks
// above.
enum PassSlot : std::size_t { kFixedUpdatePass, kUpdatePass, kLateUpdatePass };

}  // namespace

void Lifecycle::Register(Component& component) {
  const int order = component.ExecutionOrder();
  for (std::size_t pass = 0; pass < kPassHooks.size(); ++pass) {
    if (!(component.frameHooks_ & kPassHooks[pass])) continue;
    std::vector<Component*>& list = passOrders_[pass];
    // A newcomer goes after its equals, so equal orders run in the order they woke: into 0, 0, 10
    // a new 0 goes at index 2.
    auto position = std::upper_bound(
        list.begin(), list.end(), order,
        [](int value, const Component* other) { return value < other->ExecutionOrder(); });
    list.insert(position, &component);
  }
}

template <class Use>
void Lifecycle::WithScratchList(Use use) {
  // Each nesting level has its own list, as a hook may activate other objects while the outer list
  // is being walked. A nested call can grow scratchLists_, so its container must keep references
  // valid when it grows.
  if (scratchDepth_ == scratchLists_.size()) scratchLists_.emplace_back();
  std::vector<Ref<Component>>& list = scratchLists_[scratchDepth_++];
  list.clear();
  use(list);
  list.clear();
  --scratchDepth_;
}

template <class Use>
void Lifecycle::WithHierarchyComponents(GameObject& object, bool includeInactive, Use use) {
  WithScratchList([&](std::vector<Ref<Component>>& list) {
    object.VisitHierarchy(includeInactive, [&list](const GameObject& visited) {
      for (const auto& component : visited.components()) list.emplace_back(*component);
      return true;
    });
    use(list);
  });
}

void Lifecycle::OnActivated(GameObject& object) {
  if (!object.scene().live()) return;
  if (batchDepth_ > 0) {
    object.VisitHierarchy(false, [this](const GameObject& visited) {
      for (const auto& component : visited.components()) batch_.emplace_back(*component);
      return true;
    });
    return;
  }
  WithHierarchyComponents(object, false, [this](const std::vector<Ref<Component>>& woken) {
    for (const Ref<Component>& ref : woken) {
      Component* component = ref.get();
      if (component && component->gameObject().activeInHierarchy()) Wake(*component);
    }
  });
}

void Lifecycle::OnDeactivated(GameObject& object) {
  if (!object.scene().live()) return;
  // Inactive objects are included because the active flags are already cleared; a walk of active
  // ones would stop at once.
  WithHierarchyComponents(object, true, [this](const std::vector<Ref<Component>>& affected) {
    for (const Ref<Component>& ref : affected) {
      Component* component = ref.get();
      if (!component) continue;
      routines_.StopAllOf(*component);
      if (component->enableHooked_) {
        component->enableHooked_ = false;
        component->OnDisable();
      }
    }
  });
}

// Unlike deactivation, disabling a component does not stop its routines here.
void Lifecycle::OnEnabledChanged(Component& component) {
  if (!component.gameObject().scene().live() || batchDepth_ > 0) return;
  if (component.enabled_) {
    if (component.gameObject().activeInHierarchy()) Wake(component);
  } else if (component.enableHooked_) {
    component.enableHooked_ = false;
    component.OnDisable();
  }
}

void Lifecycle::DestroyHooks(Component& component) {
  const bool live = component.gameObject().scene().live();
  routines_.StopAllOf(component);
  if (live && component.enableHooked_) {
    component.enableHooked_ = false;
    component.OnDisable();
  }
  // OnDestroy is paired with Awake: a component that never woke does not get it.
  if (live && component.awoken_) component.OnDestroy();
}

void Lifecycle::Destroy(GameObject& object) {
  if (object.destroyed()) return;
  std::vector<GameObject*> subtree;
  object.VisitHierarchy(true, [&subtree](const GameObject& visited) {
    subtree.push_back(const_cast<GameObject*>(&visited));
    return true;
  });
  object.scene().NoteHierarchyChanged();  // what carries which component has changed
  // Every object of the subtree is marked before the first hook, so hooks see them all as
  // destroyed; the components are marked one by one as their turn comes.
  for (GameObject* member : subtree) {
    member->MarkDestroyed();
    member->transform().MarkDestroyed();  // handles to the transform test empty at once too
  }
  for (GameObject* member : subtree) {
    for (const auto& component : member->components()) {
      if (component->destroyed()) continue;
      component->MarkDestroyed();
      DestroyHooks(*component);
    }
  }
  destroyedObjects_.push_back(&object);
}

void Lifecycle::Destroy(Component& component) {
  if (component.destroyed()) return;
  component.MarkDestroyed();
  component.gameObject().scene().NoteHierarchyChanged();
  DestroyHooks(component);
  destroyedComponents_.push_back(&component);
}

void Lifecycle::Renew(GameObject& object) {
  assert(!object.activeInHierarchy() && !object.transform().parent());
  Scene& scene = object.scene();
  WithHierarchyComponents(object, true, [&](const std::vector<Ref<Component>>& renewed) {
    for (const Ref<Component>& ref : renewed) {
      Component& component = *ref.get();
      // Taken out of the pass lists so that Register, on the next Wake, inserts it again behind
      // its equals.
      for (std::vector<Component*>& list : passOrders_) std::erase(list, &component);
      component.awoken_ = false;
      component.started_ = false;
      // Last of its class, as a new copy's component is.
      std::vector<Component*>& sameClass = scene.componentsByType_[component.typeId_];
      const auto at = std::find(sameClass.begin(), sameClass.end(), &component);
      // Moves one entry to the end: a, b, c, d with b renewed becomes a, c, d, b.
      if (at != sameClass.end()) std::rotate(at, at + 1, sameClass.end());
    }
  });
  // The subtree's objects move to the end in their own order, as a new copy's are added.
  auto& objects = scene.objects_;
  const auto inSubtree = [&object](const std::unique_ptr<GameObject>& member) {
    return member->transform().IsChildOf(object.transform());
  };
  auto end = objects.end();
  // `end` marks where the moved objects begin. With R and C in the subtree, R, x, C, y becomes x,
  // C, y, R and then x, y, R, C. After a rotation `at` stays put, because the next object has slid
  // into its place.
  for (auto at = objects.begin(); at != end;) {
    if (inSubtree(*at)) {
      std::rotate(at, at + 1, objects.end());
      --end;
    } else {
      ++at;
    }
  }
  scene.NoteHierarchyChanged();
}

void Lifecycle::FlushStarts() {
  // Repeats because a Start can add components with Starts of their own.
  while (!pendingStarts_.empty()) {
    // Swapped, not moved, so that both lists keep their room: a Start may queue more.
    starting_.swap(pendingStarts_);
    for (const Ref<Component>& ref : starting_) {
      Component* component = ref.get();
      // A component that is off now is dropped from the queue; Wake queues it again when it is
      // next enabled.
      if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
      component->started_ = true;
      component->Start();
    }
    starting_.clear();
  }
}

template <class Pass>
void Lifecycle::RunPass(std::size_t slot, Pass pass) {
  FlushStarts();
  // A copy, since a hook may wake components and so insert into the original; those wait for the
  // next pass of this kind. snapshot_ is shared, so passes must not nest.
  snapshot_ = passOrders_[slot];
  for (Component* component : snapshot_) {
    if (component->destroyed() || !component->started_ || !component->isActiveAndEnabled()) {
      continue;
    }
    pass(*component);
  }
}

void Lifecycle::RunFixedUpdate() {
  RunPass(kFixedUpdatePass, [](Component& component) { component.FixedUpdate(); });
}
void Lifecycle::RunUpdate() {
  RunPass(kUpdatePass, [](Component& component) { component.Update(); });
}
void Lifecycle::RunLateUpdate() {
  RunPass(kLateUpdatePass, [](Component& component) { component.LateUpdate(); });
}

void Lifecycle::CollectDestroyed() {
  if (destroyedObjects_.empty() && destroyedComponents_.empty()) return;
  ++freeGeneration_;
  // This also covers the components of destroyed objects, which Destroy has marked; their pointers
  // must leave the lists before they are freed.
  for (std::vector<Component*>& list : passOrders_) {
    std::erase_if(list, [](const Component* component) { return component->destroyed(); });
  }
  std::vector<Component*> components = std::move(destroyedComponents_);
  destroyedComponents_.clear();
  // Components go before objects: one may belong to an object in the other list, and freeing that
  // object first would leave its pointer dangling.
  for (Component* component : components) component->gameObject().Detach(*component);
  std::vector<GameObject*> objects = std::move(destroyedObjects_);
  destroyedObjects_.clear();
  for (GameObject* object : objects) object->scene().Free(*object);
}

}  // namespace engine
