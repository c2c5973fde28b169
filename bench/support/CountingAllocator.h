#pragma once
// Linked into every benchmark: the process's global operator new, and the physics library's
// allocation functions, count each heap allocation.

#include <cstdint>

// Heap allocations made so far by the whole process.
uint64_t CountedAllocations();
