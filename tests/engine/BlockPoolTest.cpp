#include "engine/physics/BlockPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

using engine::detail::BlockPool;

namespace {
bool Aligned16(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) % 16 == 0;
}
}  // namespace

// A freed block serves the next request of its size class, whatever size within the class
// is asked for; other classes are not mixed in, and a large block goes back to the heap.
TEST(BlockPool, AFreedBlockServesTheNextRequestOfItsSizeClassOnly) {
    struct Case {
        size_t first, second;
        bool kept;    // the first block stays in the pool once freed
        bool reused;  // and serves the second request
    };
    const Case cases[] = {
        {1, 1, true, true},
        {16, 1, true, true},
        {17, 48, true, true},
        {16, 17, true, false},
        {100, 80, true, true},
        {100, 200, true, false},
        {4000, 3000, true, true},
        {0, 8, true, true},
        {BlockPool::kLargestKept - 16, 70000, true, true},
        {BlockPool::kLargestKept, BlockPool::kLargestKept, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " then " + std::to_string(c.second));
        BlockPool pool;
        void* a = pool.Allocate(c.first);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(Aligned16(a));
        std::memset(a, 0xAB, c.first);
        pool.Free(a);
        EXPECT_EQ(pool.KeptBlocks(), c.kept ? 1u : 0u);
        void* b = pool.Allocate(c.second);
        EXPECT_TRUE(Aligned16(b));
        std::memset(b, 0xCD, c.second);
        // A block given back to the heap may come back from it: only kept blocks are compared.
        if (c.kept) EXPECT_EQ(a == b, c.reused);
        EXPECT_EQ(pool.KeptBlocks(), c.kept && !c.reused ? 1u : 0u);
        pool.Free(b);
    }
}

// Blocks in use are distinct and keep what is written to them; once all are back the pool
// keeps them all, and taking them again takes nothing new.
TEST(BlockPool, BlocksInUseAreDistinctAndComeBackForTheNextRound) {
    BlockPool pool;
    std::vector<void*> first;
    for (size_t i = 0; i < 200; ++i) {
        size_t size = 8 + (i * 37) % 900;
        auto* p = static_cast<unsigned char*>(pool.Allocate(size));
        std::memset(p, static_cast<int>(i), size);
        first.push_back(p);
    }
    for (size_t i = 0; i < first.size(); ++i) {
        const auto* p = static_cast<const unsigned char*>(first[i]);
        size_t size = 8 + (i * 37) % 900;
        EXPECT_EQ(p[0], static_cast<unsigned char>(i));
        EXPECT_EQ(p[size - 1], static_cast<unsigned char>(i));
    }
    for (void* p : first)
        pool.Free(p);
    EXPECT_EQ(pool.KeptBlocks(), first.size());
    std::vector<void*> second;
    for (size_t i = 0; i < 200; ++i)
        second.push_back(pool.Allocate(8 + (i * 37) % 900));
    EXPECT_EQ(pool.KeptBlocks(), 0u);
    for (void* p : second) {
        bool known = false;
        for (void* q : first)
            known = known || p == q;
        EXPECT_TRUE(known);
        pool.Free(p);
    }
    pool.Free(nullptr);
    EXPECT_EQ(pool.KeptBlocks(), second.size());
}
