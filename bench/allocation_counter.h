#pragma once
#include <cstdint>

// Heap allocations made by the whole benchmark process so far, counted at malloc, so that the
// allocations of libraries (Bullet, Box2D, the C library) count as well as operator new's.
uint64_t AllocationCount();
