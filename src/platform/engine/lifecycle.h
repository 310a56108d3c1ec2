#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <vector>

#include "platform/engine/ref.h"

namespace engine {

class Component;
class GameObject;
class RoutineScheduler;

// Runs the components' hooks in the order the game relies on:
// - Awake and OnEnable run when a component is added to an active object, or when its object
//   first becomes active. Components created together (a scene being built, a template being
//   cloned) are a batch: their Awakes run together once the batch is complete, sorted by
//   execution order, so that every create hook of a batch runs before any Start.
// - Start runs once, before the component's first per-frame call; pending Starts are flushed
//   before each pass of the frame, so an object created mid-frame starts before the frame's
//   end-of-frame routines resume.
// - Deactivating an object runs OnDisable and stops the routines its components own.
// - Destroy marks at once (handles test empty), runs OnDisable and OnDestroy, and frees memory
//   at the end of the frame.
class Lifecycle {
 public:
  explicit Lifecycle(RoutineScheduler& routines) : routines_(routines) {}

  // While a batch is open, new components wait for EndBatch to wake.
  void BeginBatch() { ++batchDepth_; }
  void EndBatch();

  void OnAdded(Component& component);
  void OnActivated(GameObject& object);    // object (and subtree) became active in hierarchy
  void OnDeactivated(GameObject& object);  // object (and subtree) became inactive
  void OnEnabledChanged(Component& component);
  void Destroy(GameObject& object);
  void Destroy(Component& component);
  // Makes an inactive root and its subtree as new: last in its scene's order, its components
  // out of the per-frame passes and not yet awoken, to wake as a fresh copy's would.
  void Renew(GameObject& object);

  void FlushStarts();
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();

  // Frees what was destroyed this frame.
  void CollectDestroyed();
  // Counts the collections that freed something: a holder of raw pointers into the scenes
  // (the interface's drawn tree) refreshes when it moves.
  [[nodiscard]] std::uint64_t freeGeneration() const { return freeGeneration_; }
  [[nodiscard]] bool HasPendingDestroys() const { return !destroyedObjects_.empty(); }

 private:
  void Wake(Component& component);
  void Register(Component& component);
  template <class Pass>
  void RunPass(std::size_t slot, Pass pass);
  void DestroyHooks(Component& component);
  // A list of components reused at this nesting depth (waking a component may activate another
  // object or clone a template), so that a pooled object's hand-out allocates nothing.
  template <class Use>
  void WithScratchList(Use use);
  // The components of `object`'s hierarchy into a scratch list.
  template <class Use>
  void WithHierarchyComponents(GameObject& object, bool includeInactive, Use use);

  RoutineScheduler& routines_;
  int batchDepth_ = 0;
  std::vector<Ref<Component>> batch_;
  std::vector<Ref<Component>> pendingStarts_;
  std::vector<Ref<Component>> starting_;  // the Starts being run, swapped with pendingStarts_
  // Per frame hook (fixed update, update, late update): the awake components whose class has
  // it, by execution order then age.
  std::array<std::vector<Component*>, 3> passOrders_;
  std::vector<Component*> snapshot_;
  std::vector<GameObject*> destroyedObjects_;
  std::vector<Component*> destroyedComponents_;
  std::uint64_t freeGeneration_ = 0;
  std::deque<std::vector<Ref<Component>>> scratchLists_;  // a deque: lists in use stay put
  std::size_t scratchDepth_ = 0;
};

}  // namespace engine
