#pragma once
// Counts the heap allocations the calling thread makes while a counting scope is open. The test
// program that links counting_allocator.cpp replaces the global operator new and Bullet's
// allocator to do so. (The physics world sends Bullet's memory to the engine's recycled blocks,
// which take from operator new when a shelf runs dry; Bullet's own allocator is counted as well,
// so that Bullet memory which bypassed the recycled blocks would still show.)

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace test_support {

// Counts this thread's allocations while it runs: from construction, or Resume, to Stop.
// Other threads (a writer, the sound device) are not counted.
class AllocationCount {
 public:
  AllocationCount();
  // Counts apart, as exempt, every allocation made inside a function whose mangled name holds
  // one of `exemptCallers` (looked up in the call stack, 48 frames deep).
  explicit AllocationCount(std::span<const std::string_view> exemptCallers);
  ~AllocationCount();
  AllocationCount(const AllocationCount&) = delete;
  AllocationCount& operator=(const AllocationCount&) = delete;

  [[nodiscard]] std::size_t allocations() const;
  [[nodiscard]] std::size_t bytes() const;
  [[nodiscard]] std::size_t exemptAllocations() const;
  // The call stacks of the first few allocations counted, one frame a line, for the failure
  // message. Read after the scope has stopped counting (see Stop).
  [[nodiscard]] std::string FirstCallStacks() const;
  void Stop();
  void Resume();
};

}  // namespace test_support
