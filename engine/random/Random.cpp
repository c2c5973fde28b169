/*
 * Produces repeatable random numbers from one process-wide state of four 32-bit words. InitState
 * spreads a 64-bit seed over them, NextUInt advances them, and the other draws are built on its
 * output, so each draw shifts what later ones return. Without InitState, the first use seeds the
 * state with a fixed number. Nothing here locks, so callers must use it from one thread at a time.
 */
#include "engine/random/Random.h"

#include <cmath>

namespace {
// xoshiro128** seeded through splitmix64: small, fast and identical everywhere.
struct State {
    uint32_t s[4];
    uint64_t seed;
};
State& S() {
    static State st = [] {
        State x{};
        return x;
    }();
    return st;
}
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) {
    return (x << k) | (x >> (32 - k));
}
bool seeded = false;
void EnsureSeeded() {
    if (!seeded) Random::InitState(0x5EEDull);
}
}  // namespace

void Random::InitState(uint64_t seed) {
    seeded = true;
    State& st = S();
    st.seed = seed;
    uint64_t x = seed;
    uint64_t a = SplitMix(x), b = SplitMix(x);
    st.s[0] = static_cast<uint32_t>(a);
    st.s[1] = static_cast<uint32_t>(a >> 32);
    st.s[2] = static_cast<uint32_t>(b);
    st.s[3] = static_cast<uint32_t>(b >> 32);
    // From four zero words the generator would yield zero for ever, so one bit is set.
    if ((st.s[0] | st.s[1] | st.s[2] | st.s[3]) == 0) st.s[0] = 1;
}

uint64_t Random::seed() {
    EnsureSeeded();
    return S().seed;
}

uint32_t Random::NextUInt() {
    EnsureSeeded();
    uint32_t* s = S().s;
    uint32_t result = Rotl(s[1] * 5, 7) * 9;
    uint32_t t = s[1] << 9;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 11);
    return result;
}

float Random::value() {
    // 24 random bits over 2^24 - 1 steps reach both 0 and 1 exactly.
    return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * value();
}

int64_t Random::Range64(int64_t minInclusive, int64_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Unsigned subtraction gives the right width even where the signed one would overflow:
    // INT64_MIN to INT64_MAX gives 2^64 - 1.
    uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(minInclusive);
    // Rejection sampling keeps the draw unbiased.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    // limit is a multiple of span. For a span of 10 it ends in 0, and only the six highest 64-bit
    // values are drawn again.
    do {
        r = (static_cast<uint64_t>(NextUInt()) << 32) | NextUInt();
    } while (r >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(minInclusive) + r % span);
}

int Random::Range(int minInclusive, int maxExclusive) {
    return static_cast<int>(Range64(minInclusive, maxExclusive));
}

Vector2 Random::insideUnitCircle() {
    float angle = value() * 2.0f * Mathf::PI;
    // Area grows with the square of the radius, so without the root points would crowd the centre.
    float r = std::sqrt(value());
    return {std::cos(angle) * r, std::sin(angle) * r};
}

Vector3 Random::onUnitSphere() {
    // Bands of equal height on a sphere have equal area, so an even z spreads the points evenly.
    float z = Range(-1.0f, 1.0f);
    float angle = value() * 2.0f * Mathf::PI;
    float r = std::sqrt(Mathf::Max(0.0f, 1.0f - z * z));
    return {std::cos(angle) * r, std::sin(angle) * r, z};
}

Vector3 Random::insideUnitSphere() {
    // Volume grows with the cube of the radius, hence the cube root.
    return onUnitSphere() * std::cbrt(value());
}

Quaternion Random::rotation() {
    return Quaternion::Euler(Range(0.0f, 360.0f), Range(0.0f, 360.0f), Range(0.0f, 360.0f));
}
