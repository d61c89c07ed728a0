#include "engine/physics/detail/bullet_allocator.h"

#include <LinearMath/btAlignedAllocator.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace engine::detail {
namespace {

bool Aligned(const void* p, size_t alignment) { return reinterpret_cast<uintptr_t>(p) % alignment == 0; }

// Bullet's own allocations go through it: a block Bullet frees is the one kept for the next ask
// of its size.
TEST(BulletAllocatorTest, IsInUseForBullet) {
  ASSERT_TRUE(UseBulletAllocator());
  void* fromBullet = btAlignedAlloc(40, 16);
  ASSERT_NE(fromBullet, nullptr);
  btAlignedFree(fromBullet);
  void* ours = BulletAlloc(40, 16);
  EXPECT_EQ(ours, fromBullet);
  BulletFree(ours);
}

// Every size and alignment Bullet may ask for gives a block of that alignment whose whole size
// may be written (ASan checks the bounds), kept sizes and those sent back to the heap alike.
TEST(BulletAllocatorTest, BlocksHaveTheirSizeAndAlignment) {
  struct Case {
    size_t size;
    int alignment;
  };
  const Case cases[] = {{1, 16}, {48, 16}, {64, 16}, {4000, 16}, {4096, 16}, {100000, 16}, {200, 64}, {40, 128}};
  for (const Case& c : cases) {
    void* p = BulletAlloc(c.size, c.alignment);
    ASSERT_NE(p, nullptr) << c.size;
    EXPECT_TRUE(Aligned(p, static_cast<size_t>(c.alignment))) << c.size << " " << c.alignment;
    std::memset(p, 0xab, c.size);
    BulletFree(p);
  }
  BulletFree(nullptr);
}

// A freed block of a kept size is handed out again for a block of the same class, so that a
// broadphase node freed and made again in one step does not reach the heap.
TEST(BulletAllocatorTest, AFreedBlockIsReusedForTheSameSizeClass) {
  void* first = BulletAlloc(40, 16);
  BulletFree(first);
  void* again = BulletAlloc(44, 16);
  EXPECT_EQ(again, first);
  void* other = BulletAlloc(44, 16);
  EXPECT_NE(other, again);
  BulletFree(other);
  BulletFree(again);
}

}  // namespace
}  // namespace engine::detail
