/*
 * Draws from or interpolates between two authored ends; only the integer draw puts reversed ends
 * in order first.
 */
#include "foundation/AddOns/MinMax.h"

#include "engine/core/StringFormat.h"
#include "engine/math/Mathf.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"

float MinMax::Random() const {
    return ::Random::Range(min, max);
}

float MinMax::Lerped(float lerpValue) const {
    return min + Mathf::Clamp01(lerpValue) * (max - min);
}

float MinMax::ReverseLerped(float lerpValue) const {
    return max + Mathf::Clamp01(lerpValue) * (min - max);
}

int MinMaxInt::Random() const {
    int lo = min, hi = max;
    if (lo > hi) {
        AddOns::Debugger::LogError(
            text::Format("MinMaxInt range is reversed (min {0} > max {1}); drawing from {1} to {0}", min, max));
        lo = max;
        hi = min;
    }
    // The upper bound is exclusive, hence the added 1: a range of 2 to 5 draws from 2 up to but
    // not including 6.
    return static_cast<int>(::Random::Range64(lo, static_cast<int64_t>(hi) + 1));
}
