/*
 * Replaces the process's malloc family with versions that add one to a counter and pass the call
 * on to glibc. Benchmarks read AllocationCount before and after a stretch of work and take the
 * difference.
 */
#include "bench/allocation_counter.h"

#include <atomic>
#include <cstddef>

// glibc's own allocator under its internal names; the definitions below replace the public ones
// for the whole process (operator new calls malloc).
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);
}

namespace {
// Constant-initialised, so calls to malloc made before any constructor runs are counted too.
std::atomic<uint64_t> g_allocations{0};
void Count() { g_allocations.fetch_add(1, std::memory_order_relaxed); }
}  // namespace

uint64_t AllocationCount() { return g_allocations.load(std::memory_order_relaxed); }

extern "C" {
void* malloc(size_t size) {
  Count();
  return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
  Count();
  return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
  Count();
  return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) {
  Count();
  return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size) {
  Count();
  void* p = __libc_memalign(alignment, size);
  // The error is the return value; `*out` stays as it was.
  if (!p) return 12;  // ENOMEM
  *out = p;
  return 0;
}
// Not counted: the total is of allocations made, not of memory in use, and never falls.
void free(void* p) { __libc_free(p); }
}
