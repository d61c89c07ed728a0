#include "engine/physics/detail/bullet_allocator.h"

#include <LinearMath/btAlignedAllocator.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define KS_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define KS_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define KS_POISON(p, n) ((void)(p), (void)(n))
#define KS_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {

namespace {

// Blocks of (class + 1) * 64 bytes, header included, up to 4 KiB; each class keeps at most
// 256 KiB of freed blocks (4096 broadphase nodes, 64 blocks of 4 KiB), 16 MiB in all.
// Larger blocks, and those aligned beyond 16 bytes, go straight to the heap. A block's header
// sits just before what Bullet gets, so a free needs no size; a kept block's payload is
// poisoned under ASan, so a use after free is still caught, and the lists are emptied at thread
// exit so that every block is really freed.
constexpr size_t kGranule = 64;
constexpr size_t kClasses = 64;
constexpr size_t kKeptBytes = 256 * 1024;
constexpr uint32_t kDirect = 0xFFFFFFFFu;

struct alignas(16) Header {
  uint32_t sizeClass;  // kDirect for a block that goes back to the heap
  uint32_t offset;     // from the start of the heap block to the payload
  Header* next;        // the next kept block of the class
};
static_assert(sizeof(Header) == 16);

// Plain data, so that blocks freed while the thread ends (a scene torn down late) still find it.
struct BlockLists {
  Header* heads[kClasses];
  size_t counts[kClasses];
  bool closed;
};
thread_local BlockLists t_blocks{};

size_t PayloadSize(size_t sizeClass) { return (sizeClass + 1) * kGranule - sizeof(Header); }

struct BlockListsCloser {
  ~BlockListsCloser() {
    for (size_t c = 0; c < kClasses; ++c) {
      while (Header* h = t_blocks.heads[c]) {
        KS_UNPOISON(h + 1, PayloadSize(c));
        t_blocks.heads[c] = h->next;
        std::free(h);
      }
      t_blocks.counts[c] = 0;
    }
    t_blocks.closed = true;
  }
};
thread_local BlockListsCloser t_closer;

void* DirectAlloc(size_t size, size_t alignment) {
  // The header takes a whole alignment step, so the payload keeps the alignment asked for.
  const size_t step = alignment > sizeof(Header) ? alignment : sizeof(Header);
  void* raw = std::aligned_alloc(step, (size + step + step - 1) / step * step);
  if (!raw) return nullptr;
  char* payload = static_cast<char*>(raw) + step;
  Header* h = reinterpret_cast<Header*>(payload) - 1;
  h->sizeClass = kDirect;
  h->offset = static_cast<uint32_t>(step);
  h->next = nullptr;
  return payload;
}

}  // namespace

void* BulletAlloc(size_t size, int alignment) {
  const size_t c = (size + sizeof(Header) + kGranule - 1) / kGranule - 1;
  if (alignment > static_cast<int>(sizeof(Header)) || c >= kClasses || t_blocks.closed) {
    return DirectAlloc(size, alignment > 0 ? static_cast<size_t>(alignment) : 1);
  }
  Header* h = t_blocks.heads[c];
  if (h) {
    KS_UNPOISON(h + 1, PayloadSize(c));
    t_blocks.heads[c] = h->next;
    --t_blocks.counts[c];
  } else {
    h = static_cast<Header*>(std::malloc((c + 1) * kGranule));
    if (!h) return nullptr;
    h->sizeClass = static_cast<uint32_t>(c);
    h->offset = sizeof(Header);
  }
  h->next = nullptr;
  return h + 1;
}

void BulletFree(void* p) {
  if (!p) return;
  Header* h = static_cast<Header*>(p) - 1;
  const uint32_t c = h->sizeClass;
  if (c == kDirect || t_blocks.closed || t_blocks.counts[c] >= kKeptBytes / ((c + 1) * kGranule)) {
    std::free(reinterpret_cast<char*>(p) - h->offset);
    return;
  }
  (void)&t_closer;  // constructed with the first kept block, so that it runs at thread exit
  h->next = t_blocks.heads[c];
  t_blocks.heads[c] = h;
  ++t_blocks.counts[c];
  KS_POISON(p, PayloadSize(c));
}

namespace {

// Blocks kept ready for play, so that Bullet's arrays and objects reaching a
// new peak in play (a first crash or fall: manifolds, collision algorithms, island and solver
// arrays, pair-cache growth) take kept blocks instead of the heap: the small classes that every
// contact and pair uses get many, the larger ones a few.
size_t WarmCount(size_t sizeClass) {
  if (sizeClass < 2) return 512;
  if (sizeClass < 8) return 64;
  if (sizeClass < 16) return 16;
  return 8;
}

void WarmBlocks() {
  if (t_blocks.closed) return;
  void* made[512];
  for (size_t c = 0; c < kClasses; ++c) {
    const size_t want = WarmCount(c);
    if (t_blocks.counts[c] >= want) continue;
    const size_t size = PayloadSize(c);
    size_t n = 0;
    while (n < want) {
      void* p = BulletAlloc(size, static_cast<int>(sizeof(Header)));
      if (!p) break;
      made[n++] = p;
    }
    for (size_t i = 0; i < n; ++i) BulletFree(made[i]);
  }
}

bool Install() {
  btAlignedAllocSetCustomAligned(&BulletAlloc, &BulletFree);
  return true;
}

// Set while the program starts, before any Bullet allocation: a block made by Bullet's own
// allocator must never come here to be freed.
const bool g_installed = Install();

}  // namespace

bool UseBulletAllocator() { return g_installed; }

void WarmBulletBlocks() {
  if (g_installed) WarmBlocks();
}

}  // namespace engine::detail
