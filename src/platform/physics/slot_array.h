#pragma once
// Storage for the world's bodies, colliders and joints: slots addressed by PhysicsHandle, with a
// generation per slot so that stale handles are caught, and reuse in a fixed (LIFO) order so
// that the same sequence of calls always lands in the same slots.

#include <cassert>
#include <cstdint>
#include <vector>

#include "platform/physics/physics_types.h"

namespace engine {

template <class Tag, class T>
class SlotArray {
 public:
  using Handle = PhysicsHandle<Tag>;

  Handle Add(T value) {
    std::uint32_t index;
    if (free_.empty()) {
      index = static_cast<std::uint32_t>(slots_.size());
      slots_.push_back({});
    } else {
      index = free_.back();
      free_.pop_back();
    }
    Slot& slot = slots_[index];
    slot.generation = nextGeneration_++;
    slot.value = std::move(value);
    return {index, slot.generation};
  }

  void Remove(Handle handle) {
    assert(Contains(handle) && "removing a stale physics handle");
    slots_[handle.index].generation = 0;
    slots_[handle.index].value = T{};
    free_.push_back(handle.index);
  }

  bool Contains(Handle handle) const {
    return handle && handle.index < slots_.size() &&
           slots_[handle.index].generation == handle.generation;
  }

  T& operator[](Handle handle) {
    assert(Contains(handle) && "stale physics handle");
    return slots_[handle.index].value;
  }
  const T& operator[](Handle handle) const {
    assert(Contains(handle) && "stale physics handle");
    return slots_[handle.index].value;
  }

  // Live slot by raw index, as Bullet objects record it; nullptr when the slot is free.
  T* AtIndex(std::uint32_t index) {
    return index < slots_.size() && slots_[index].generation != 0 ? &slots_[index].value : nullptr;
  }
  const T* AtIndex(std::uint32_t index) const {
    return const_cast<SlotArray&>(*this).AtIndex(index);
  }
  Handle HandleAt(std::uint32_t index) const { return {index, slots_[index].generation}; }

  // Visits live slots in index order.
  template <class F>
  void ForEach(F&& visit) {
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
      if (slots_[i].generation != 0) visit(Handle{i, slots_[i].generation}, slots_[i].value);
    }
  }

 private:
  struct Slot {
    std::uint32_t generation = 0;
    T value{};
  };
  std::vector<Slot> slots_;
  std::vector<std::uint32_t> free_;
  // One counter across slots keeps generations unique, so handles never collide after reuse.
  std::uint32_t nextGeneration_ = 1;
};

}  // namespace engine
