/*
 * Checks the seeded random generator: a seed repeats its sequence, and ranges honour their bounds.
 * Each test calls InitState first, because the generator is static state that earlier draws have
 * moved on.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/random/Random.h"

TEST(RandomGenerator, TheSameSeedGivesTheSameSequence) {
    Random::InitState(42);
    std::vector<uint32_t> a;
    for (int i = 0; i < 16; ++i)
        a.push_back(Random::NextUInt());
    Random::InitState(42);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(Random::NextUInt(), a[static_cast<size_t>(i)]);
    Random::InitState(43);
    EXPECT_NE(Random::NextUInt(), a[0]);
}

TEST(RandomGenerator, FloatRangesIncludeBothEndsIntegerRangesExcludeTheMaximum) {
    Random::InitState(7);
    std::set<int> seen;
    float lo = 1.0f, hi = 0.0f;
    for (int i = 0; i < 20000; ++i) {
        int n = Random::Range(3, 6);
        ASSERT_GE(n, 3);
        ASSERT_LT(n, 6);
        seen.insert(n);
        float f = Random::Range(2.0f, 4.0f);
        ASSERT_GE(f, 2.0f);
        ASSERT_LE(f, 4.0f);
        float v = Random::value();
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    EXPECT_EQ(Random::Range(5, 5), 5);
    // A range that holds no integers, empty or reversed, returns its first argument.
    EXPECT_EQ(Random::Range(5, 2), 5);
    EXPECT_LT(lo, 0.001f);
    EXPECT_GT(hi, 0.999f);
}

TEST(RandomGenerator, WideRangesDrawWithoutOverflow) {
    Random::InitState(9);
    for (int i = 0; i < 1000; ++i) {
        // The maximum is exclusive, so INT32_MAX + 1 is needed to admit INT32_MAX; the cast comes
        // first because that sum overflows int.
        int64_t v = Random::Range64(INT32_MIN, static_cast<int64_t>(INT32_MAX) + 1);
        ASSERT_GE(v, INT32_MIN);
        ASSERT_LE(v, INT32_MAX);
    }
}
