#pragma once
// Memory for the physics library: blocks freed are kept by size class and handed out again,
// so that what the library makes while a level runs (the pair state of bodies that begin to
// touch, the shapes of a body that changes form) reuses memory instead of asking the heap.

#include <array>
#include <cstddef>
#include <cstdint>
#include <mutex>

namespace engine::detail {

class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;
    ~BlockPool();  // gives every kept block back to the heap

    // At least size bytes, 16-byte aligned; a miss takes a new block from operator new.
    void* Allocate(size_t size);
    void Free(void* block);  // a block of this pool, or nullptr

    // Blocks up to this size are kept (with their header); larger ones go back at once.
    static constexpr size_t kLargestKept = size_t{1} << 17;
    size_t KeptBlocks() const;

private:
    static constexpr int kClasses = 13;  // 32 bytes .. kLargestKept, doubling
    struct FreeBlock {
        FreeBlock* next;
    };
    mutable std::mutex _mutex;
    std::array<FreeBlock*, kClasses> _free{};
};

// Makes the physics library allocate from one pool for the rest of the process; called
// before the first physics world makes anything (nothing else in the game uses the
// library), as the library cannot change allocators while its blocks live. The sanitizer
// builds leave the library on the heap, where a use after free is still caught.
void UsePhysicsBlockPool();

}  // namespace engine::detail
