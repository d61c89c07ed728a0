#pragma once
#include <cstdint>

// Heap allocations made by the whole benchmark process so far (operator new is counted).
uint64_t AllocationCount();
