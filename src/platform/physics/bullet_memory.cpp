#include "platform/physics/bullet_memory.h"

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "platform/engine/recycled_blocks.h"

namespace engine {
namespace {

// Kept just before the block Bullet is handed: Bullet gives a block back without its size.
struct alignas(std::max_align_t) BlockHeader {
  void* start;        // what the recycled blocks handed out
  std::size_t taken;  // and the size it was asked for
};

void* TakeForBullet(std::size_t size, int alignment) {
  const std::size_t align = std::max(static_cast<std::size_t>(alignment), alignof(BlockHeader));
  // Room for the header and for moving the block up to a stricter alignment than the shelves'.
  const std::size_t taken = sizeof(BlockHeader) + size + (align - alignof(BlockHeader));
  void* start = TakeRecycledBlock(taken);
  std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start) + sizeof(BlockHeader);
  address = (address + align - 1) / align * align;
  auto* header = reinterpret_cast<BlockHeader*>(address) - 1;
  header->start = start;
  header->taken = taken;
  return reinterpret_cast<void*>(address);
}

void GiveBackFromBullet(void* block) {
  if (!block) return;
  const BlockHeader& header = *(static_cast<BlockHeader*>(block) - 1);
  GiveBackRecycledBlock(header.start, header.taken);
}

}  // namespace

void UseRecycledMemoryForBullet() {
  btAlignedAllocSetCustomAligned(&TakeForBullet, &GiveBackFromBullet);
}

}  // namespace engine
