#pragma once
// Memory for what starts and ends all through play (a routine's frame, a tween's animation, a
// path's tables): a freed block is kept by its size class and handed out again, so once a
// fight has been at its busiest, starting one more costs the heap nothing. Blocks above the
// largest class come from the heap and go back to it as usual.

#include <cstddef>
#include <vector>

namespace engine {

// A block of at least `size` bytes, aligned as operator new aligns.
[[nodiscard]] void* TakeRecycledBlock(std::size_t size);
// Gives back a block taken with the same `size`.
void GiveBackRecycledBlock(void* block, std::size_t size) noexcept;

// A standard allocator over the recycled blocks, for containers built again and again.
template <class T>
struct RecycledAllocator {
  using value_type = T;

  RecycledAllocator() = default;
  template <class U>
  RecycledAllocator(const RecycledAllocator<U>&) noexcept {}

  T* allocate(std::size_t count) { return static_cast<T*>(TakeRecycledBlock(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept {
    GiveBackRecycledBlock(block, count * sizeof(T));
  }
  friend bool operator==(const RecycledAllocator&, const RecycledAllocator&) { return true; }
};

template <class T>
using RecycledVector = std::vector<T, RecycledAllocator<T>>;

}  // namespace engine
