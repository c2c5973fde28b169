#pragma once
// The one seedable random generator. Float ranges include both ends; integer ranges
// exclude the maximum. The sequence for a seed is the same on every machine.

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class Random {
public:
    static void InitState(uint64_t seed);
    static uint64_t seed();

    // 0..1, both included.
    static float value();
    static float Range(float minInclusive, float maxInclusive);
    // min..max-1; min when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // 64-bit form for ranges whose width does not fit an int.
    static int64_t Range64(int64_t minInclusive, int64_t maxExclusive);
    static Vector2 insideUnitCircle();
    static Vector3 insideUnitSphere();
    static Vector3 onUnitSphere();
    static Quaternion rotation();

    // Raw 32 bits of the generator.
    static uint32_t NextUInt();
};
