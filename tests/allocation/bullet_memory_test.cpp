// Bullet's blocks come from the recycled shelves: aligned as Bullet asks, whole, and handed out
// again once given back.
#include <gtest/gtest.h>

#include <LinearMath/btAlignedAllocator.h>

#include <cstdint>
#include <cstring>
#include <ostream>

#include "allocation/counting_allocator.h"

namespace {

struct BlockCase {
  std::size_t size;
  int alignment;
};

void PrintTo(const BlockCase& block, std::ostream* out) {
  *out << block.size << " bytes aligned to " << block.alignment;
}

class BulletMemoryTest : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BulletMemoryTest, ABlockIsAlignedWholeAndReusedWithoutTheHeap) {
  const auto [size, alignment] = GetParam();
  void* block = btAlignedAlloc(size, alignment);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % static_cast<std::uintptr_t>(alignment), 0u);
  std::memset(block, 0xab, size);  // the sanitised build catches a block shorter than asked
  btAlignedFree(block);

  test_support::AllocationCount count;
  void* again = btAlignedAlloc(size, alignment);
  count.Stop();
  EXPECT_EQ(count.allocations(), 0u);
  EXPECT_EQ(reinterpret_cast<std::uintptr_t>(again) % static_cast<std::uintptr_t>(alignment), 0u);
  std::memset(again, 0xcd, size);
  btAlignedFree(again);
}

INSTANTIATE_TEST_SUITE_P(SizesAndAlignments, BulletMemoryTest,
                         ::testing::Values(BlockCase{1, 16}, BlockCase{48, 16}, BlockCase{1000, 16},
                                           BlockCase{12000, 16}, BlockCase{100, 64},
                                           BlockCase{3000, 128}));

}  // namespace
