// Every heap allocation of the bench program is counted, so a bench can report them per frame.
// Included by exactly one source file of a bench program: it replaces the global operator new.
#pragma once

#include <cstdlib>
#include <new>

namespace bench {
inline std::size_t allocations = 0;
}  // namespace bench

// The replacements pair malloc with free; the compiler cannot see that they match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  ++bench::allocations;
  if (void* block = std::malloc(size ? size : 1)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept {
  std::free(block);
}
void operator delete(void* block, std::size_t) noexcept {
  std::free(block);
}
