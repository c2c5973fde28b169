#include "engine/platform/Profiler.h"

#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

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
// The process's resident memory, for an allocator that keeps its figures to itself (a
// sanitizer's, say).
int64_t ResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    long long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<int64_t>(resident) * sysconf(_SC_PAGESIZE);
}

Heap ReadHeap() {
    const struct mallinfo2 info = mallinfo2();
    // Blocks in use plus large mapped blocks; the arena and the mapped blocks are held.
    const auto allocated = static_cast<int64_t>(info.uordblks + info.hblkhd);
    auto reserved = static_cast<int64_t>(info.arena + info.hblkhd);
    if (reserved == 0) reserved = ResidentBytes();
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
