/*
 * Serves the physics library's allocations from free lists, one for each power-of-two block size,
 * behind a mutex. A header in front of each payload records the list its block belongs to, so Free
 * needs only the pointer. While a block is free, its payload holds the link to the next one.
 * Oversized blocks bypass the lists and go straight to and from the heap.
 */
#include "engine/physics/BlockPool.h"

#include <LinearMath/btAlignedAllocator.h>

#include <new>

namespace engine::detail {

namespace {
// Each block starts with its class, padded to keep the payload 16-byte aligned.
struct alignas(16) Header {
    int32_t sizeClass;  // -1: a large block, not kept
};
static_assert(sizeof(Header) == 16);

constexpr size_t kSmallest = 32;

int ClassOf(size_t total) {
    int c = 0;
    // A request for 100 bytes totals 116 with its header, so capacity goes 32, 64, 128 and the
    // class is 2.
    for (size_t capacity = kSmallest; capacity < total; capacity <<= 1)
        ++c;
    return c;
}
size_t CapacityOf(int sizeClass) {
    return kSmallest << sizeClass;
}
}  // namespace

BlockPool::~BlockPool() {
    for (FreeBlock* head : _free)
        while (head) {
            // The link lies inside the block, so it is read before the block is deleted.
            FreeBlock* next = head->next;
            ::operator delete(static_cast<void*>(reinterpret_cast<Header*>(head) - 1));
            head = next;
        }
}

void* BlockPool::Allocate(size_t size) {
    static_assert((kSmallest << (kClasses - 1)) == kLargestKept, "the largest class holds the largest kept block");
    const size_t total = size + sizeof(Header);
    if (total > kLargestKept) {
        auto* h = static_cast<Header*>(::operator new(total));
        h->sizeClass = -1;
        return h + 1;
    }
    const int c = ClassOf(total);
    {
        // The lock covers only the list; a miss calls the heap after it is released.
        std::lock_guard lock(_mutex);
        if (FreeBlock* b = _free[static_cast<size_t>(c)]) {
            _free[static_cast<size_t>(c)] = b->next;
            // The header still holds its class from the first allocation, since Free overwrites
            // only the payload.
            return b;
        }
    }
    auto* h = static_cast<Header*>(::operator new(CapacityOf(c)));
    h->sizeClass = c;
    return h + 1;
}

void BlockPool::Free(void* block) {
    if (!block) return;
    Header* h = static_cast<Header*>(block) - 1;
    if (h->sizeClass < 0 || h->sizeClass >= kClasses) {
        ::operator delete(static_cast<void*>(h));
        return;
    }
    auto* b = static_cast<FreeBlock*>(block);
    std::lock_guard lock(_mutex);
    b->next = _free[static_cast<size_t>(h->sizeClass)];
    _free[static_cast<size_t>(h->sizeClass)] = b;
}

size_t BlockPool::KeptBlocks() const {
    std::lock_guard lock(_mutex);
    // Walks every list under the lock, so its cost grows with the number of kept blocks.
    size_t n = 0;
    for (const FreeBlock* head : _free)
        for (const FreeBlock* b = head; b; b = b->next)
            ++n;
    return n;
}

namespace {
// Never destroyed: the library may free blocks while the process exits.
BlockPool& PhysicsPool() {
    static BlockPool* pool = new BlockPool();
    return *pool;
}
void* PhysicsAllocate(size_t size) {
    return PhysicsPool().Allocate(size);
}
void PhysicsFree(void* block) {
    PhysicsPool().Free(block);
}
}  // namespace

void UsePhysicsBlockPool() {
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
    static const bool installed = [] {
        btAlignedAllocSetCustom(&PhysicsAllocate, &PhysicsFree);
        return true;
    }();
    (void)installed;
#endif
}

}  // namespace engine::detail
