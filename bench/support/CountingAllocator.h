#pragma once
// Linked into every benchmark: the process's global operator new counts each heap allocation
// (the physics library's too: its pool takes new blocks from operator new).

#include <cstdint>

// Heap allocations made so far by the whole process.
uint64_t CountedAllocations();
