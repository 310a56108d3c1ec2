#include "platform/engine/recycled_blocks.h"

#include <array>
#include <mutex>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define RIPOSTE_POISON(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define RIPOSTE_UNPOISON(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define RIPOSTE_POISON(block, size) ((void)(block), (void)(size))
#define RIPOSTE_UNPOISON(block, size) ((void)(block), (void)(size))
#endif

namespace engine {
namespace {

constexpr std::size_t kSmallestClass = 64;
constexpr std::size_t kClassCount = 9;  // 64 bytes to 16 KiB, doubling

struct FreeBlock {
  FreeBlock* next;
};

struct Shelves {
  std::mutex mutex;  // any thread may take and give back
  std::array<FreeBlock*, kClassCount> heads{};
};

// Never destroyed: blocks still come back while the process exits.
Shelves& TheShelves() {
  static Shelves* const shelves = new Shelves;
  return *shelves;
}

struct SizeClass {
  std::size_t index;  // kClassCount when the size is above every class
  std::size_t bytes;
};

SizeClass ClassOf(std::size_t size) {
  SizeClass found{0, kSmallestClass};
  while (found.index < kClassCount && found.bytes < size) {
    ++found.index;
    found.bytes *= 2;
  }
  return found;
}

}  // namespace

void* TakeRecycledBlock(std::size_t size) {
  const SizeClass sized = ClassOf(size);
  if (sized.index == kClassCount) return ::operator new(size);
  Shelves& shelves = TheShelves();
  {
    const std::lock_guard lock(shelves.mutex);
    if (FreeBlock* block = shelves.heads[sized.index]) {
      RIPOSTE_UNPOISON(block + 1, sized.bytes - sizeof(FreeBlock));
      shelves.heads[sized.index] = block->next;
      return block;
    }
  }
  return ::operator new(sized.bytes);
}

void GiveBackRecycledBlock(void* block, std::size_t size) noexcept {
  if (!block) return;
  const SizeClass sized = ClassOf(size);
  if (sized.index == kClassCount) {
    ::operator delete(block);
    return;
  }
  Shelves& shelves = TheShelves();
  const std::lock_guard lock(shelves.mutex);
  auto* freed = static_cast<FreeBlock*>(block);
  freed->next = shelves.heads[sized.index];
  shelves.heads[sized.index] = freed;
  // A use after the block was given back is still caught in the sanitised build; the link
  // stays readable, for the leak checker to follow.
  RIPOSTE_POISON(freed + 1, sized.bytes - sizeof(FreeBlock));
}

}  // namespace engine
