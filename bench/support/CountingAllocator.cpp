// Every heap allocation of a benchmark's process is counted, so that a benchmark can report
// the allocations of what it times.

#include "bench/support/CountingAllocator.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {
// Constant-initialized, so allocations made by other files' static constructors before main are
// counted too.
std::atomic<uint64_t> g_allocations{0};

void* CountedAlloc(std::size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would look like a failure here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void* CountedAlignedAlloc(std::size_t n, std::align_val_t a) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    std::size_t align = std::max(static_cast<std::size_t>(a), sizeof(void*));
    // aligned_alloc is given a multiple of the alignment, so the size is rounded up: 20 bytes at
    // alignment 16 become (20 + 15) / 16 * 16 = 32, and 0 bytes become 16.
    if (void* p = std::aligned_alloc(align, (std::max<std::size_t>(n, 1) + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t n) {
    return CountedAlloc(n);
}
void* operator new[](std::size_t n) {
    return CountedAlloc(n);
}
// Calls malloc itself because CountedAlloc throws on failure, which would end the program in a
// noexcept function; here the caller gets null.
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) {
    return CountedAlignedAlloc(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a) {
    return CountedAlignedAlloc(n, a);
}
// free takes blocks from both malloc and aligned_alloc, so every delete form can share it. Frees
// leave the count alone, so callers measure by subtracting two readings.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

uint64_t CountedAllocations() {
    return g_allocations.load(std::memory_order_relaxed);
}
