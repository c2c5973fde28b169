#include "engine/platform/Profiler.h"

#include <malloc.h>

#include <algorithm>

#include "engine/core/StaticReset.h"

namespace {
struct Fixed {
    int64_t allocated = 0;
    int64_t reserved = 0;
};
std::optional<Fixed> g_fixed;
StaticReset resetProfiler([] { g_fixed.reset(); });

struct Heap {
    int64_t allocated = 0;
    int64_t reserved = 0;
};
Heap ReadHeap() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks in use plus large mapped blocks; the arena and the mapped blocks are held.
    const auto allocated = static_cast<int64_t>(info.uordblks + info.hblkhd);
    const auto reserved = static_cast<int64_t>(info.arena + info.hblkhd);
    return {allocated, std::max(reserved, allocated)};
}
}  // namespace

int64_t Profiler::GetTotalAllocatedMemoryLong() {
    return g_fixed ? g_fixed->allocated : ReadHeap().allocated;
}

int64_t Profiler::GetTotalReservedMemoryLong() {
    return g_fixed ? g_fixed->reserved : ReadHeap().reserved;
}

void Profiler::SetMemoryForTests(int64_t allocated, int64_t reserved) {
    allocated = std::max<int64_t>(allocated, 0);
    g_fixed = Fixed{allocated, std::max(reserved, allocated)};
}

void Profiler::Reset() {
    g_fixed.reset();
}
