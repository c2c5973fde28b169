#pragma once
// The engine's memory figures, in bytes: what its allocator has handed out and what it
// holds from the system (never less than the allocated). Read from the process's heap;
// a test may fix them.

#include <cstdint>
#include <optional>

class Profiler {
public:
    static int64_t GetTotalAllocatedMemoryLong();
    static int64_t GetTotalReservedMemoryLong();

    // Test hook: fixed figures until Reset (reserved is raised to allocated).
    static void SetMemoryForTests(int64_t allocated, int64_t reserved);
    static void Reset();
};
