/*
 * Replaces the global operator new and delete and Bullet's allocation hooks with versions backed
 * by malloc, aligned_alloc and free, and tallies what the current thread requests. The new
 * operators and Bullet's hook go through Note, which records into the thread-local `count` before
 * the memory is taken. AllocationCount holds no data of its own: its constructor resets that
 * shared record, Stop and Resume flip its switch, and the accessors read it back. A thread
 * therefore has room for one scope at a time, since opening a second resets the first one's
 * figures.
 */
#include "allocation/counting_allocator.h"

#include <dlfcn.h>
#include <execinfo.h>

#include <LinearMath/btAlignedAllocator.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace test_support {
namespace {

constexpr int kStacksKept = 4;
constexpr int kFramesPerStack = 24;
// Deep enough to reach the game's frames from inside Bullet's collision dispatch.
constexpr int kExemptSearchDepth = 48;

struct CallStack {
  std::array<void*, kFramesPerStack> frames{};
  int depth = 0;
  std::size_t size = 0;
};

// Plain thread-local data, so that reading it allocates nothing itself.
struct ThreadCount {
  bool counting = false;
  bool inHook = false;  // the stack walk may allocate the first time it runs
  std::size_t allocations = 0;
  std::size_t bytes = 0;
  std::size_t exempt = 0;
  std::span<const std::string_view> exemptCallers;
  // Filled from slot 0 again in each scope and not cleared in between, so only slots below
  // `allocations` belong to the current scope.
  std::array<CallStack, kStacksKept> stacks{};
};
thread_local ThreadCount count;

bool CalledFromExempt() {
  if (count.exemptCallers.empty()) return false;
  std::array<void*, kExemptSearchDepth> frames{};
  const int depth = backtrace(frames.data(), kExemptSearchDepth);
  for (int frame = 0; frame < depth; ++frame) {
    Dl_info info{};
    // A frame without a symbol name cannot match. dladdr sees only dynamic symbols, so an exempt
    // function has to be exported to be recognised.
    if (!dladdr(frames[frame], &info) || !info.dli_sname) continue;
    const std::string_view name = info.dli_sname;
    for (const std::string_view caller : count.exemptCallers) {
      if (name.find(caller) != std::string_view::npos) return true;
    }
  }
  return false;
}

void Note(std::size_t size) {
  if (!count.counting || count.inHook) return;
  // Set before the stack walk, so that an allocation made by the walk re-enters Note, returns at
  // once and is counted nowhere.
  count.inHook = true;
  if (CalledFromExempt()) {
    ++count.exempt;
    count.inHook = false;
    return;
  }
  // Tested before the increment: allocations 0 to 3 fill the four slots, and later ones only add
  // to the totals.
  if (count.allocations < kStacksKept) {
    CallStack& stack = count.stacks[count.allocations];
    stack.depth = backtrace(stack.frames.data(), kFramesPerStack);
    stack.size = size;
  }
  ++count.allocations;
  count.bytes += size;
  count.inHook = false;
}

void* Allocate(std::size_t size) {
  Note(size);
  // malloc(0) may return null, which would be mistaken for exhaustion, so a zero-byte request
  // takes one byte. Note has still recorded it as 0 bytes.
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  Note(size);
  const auto align = static_cast<std::size_t>(alignment);
  // aligned_alloc wants a multiple of the alignment: 20 bytes at alignment 16 become 35 / 16 * 16
  // = 32. A size of 0 stays 0 and takes one whole alignment unit below.
  const std::size_t rounded = (size + align - 1) / align * align;
  if (void* block = std::aligned_alloc(align, rounded ? rounded : align)) return block;
  throw std::bad_alloc();
}

void* AllocateForBullet(std::size_t size) {
  Note(size);
  return std::malloc(size);
}

// Bullet allocates through its own hooks (its classes' operator new among them).
[[maybe_unused]] const bool kBulletCounted = [] {
  // Runs during static initialisation for its side effect; the bool merely gives the call a place
  // to happen.
  btAlignedAllocSetCustom(&AllocateForBullet, &std::free);
  return true;
}();

}  // namespace

AllocationCount::AllocationCount() : AllocationCount(std::span<const std::string_view>{}) {}

AllocationCount::AllocationCount(std::span<const std::string_view> exemptCallers) {
  // Loads the unwinder and the symbol look-up before counting starts: their first use allocates.
  std::array<void*, 2> warmUp{};
  backtrace(warmUp.data(), static_cast<int>(warmUp.size()));
  Dl_info info{};
  dladdr(warmUp[0], &info);
  count.allocations = 0;
  count.bytes = 0;
  count.exempt = 0;
  // Only a view is kept, so the caller's names must outlive the scope; the destructor drops the
  // view.
  count.exemptCallers = exemptCallers;
  count.counting = true;
}

AllocationCount::~AllocationCount() {
  Stop();
  count.exemptCallers = {};
}

void AllocationCount::Stop() {
  count.counting = false;
}

void AllocationCount::Resume() {
  count.counting = true;
}

std::size_t AllocationCount::allocations() const {
  return count.allocations;
}

std::size_t AllocationCount::bytes() const {
  return count.bytes;
}

std::size_t AllocationCount::exemptAllocations() const {
  return count.exempt;
}

std::string AllocationCount::FirstCallStacks() const {
  std::string text;
  const std::size_t shown = std::min<std::size_t>(count.allocations, kStacksKept);
  for (std::size_t i = 0; i < shown; ++i) {
    const CallStack& stack = count.stacks[i];
    text += "allocation of " + std::to_string(stack.size) + " bytes:\n";
    char** names = backtrace_symbols(stack.frames.data(), stack.depth);
    // Frame 0 lies in the hook that called backtrace, so the listing starts at 1.
    for (int frame = 1; frame < stack.depth; ++frame) {
      text += "  ";
      text += names ? names[frame] : "?";
      text += '\n';
    }
    // backtrace_symbols returns a single malloc block holding pointers and strings together, so
    // one free releases it; null is harmless here.
    std::free(static_cast<void*>(names));
  }
  return text;
}

}  // namespace test_support

// The replacements pair malloc with free; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  return test_support::Allocate(size);
}
void* operator new[](std::size_t size) {
  return test_support::Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
  return test_support::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return test_support::AllocateAligned(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  test_support::Note(size);
  return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
  test_support::Note(size);
  return std::malloc(size ? size : 1);
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete[](void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
  std::free(block);
}
