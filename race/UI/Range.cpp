/*
 * Draws one timing from the range through the engine's random generator.
 */
#include "race/UI/Range.h"

#include "engine/random/Random.h"

float Range::RandomInRange() const {
    return Random::Range(min, max);
}
