#pragma once
// How often a storage or a mover transfers while stacks stand in it: on a timer
// (counted down by the physics step, whoever calls), on every call, or one item at a
// time, the next only once the last has landed.

#include "foundation/AddOns/MovementType.h"

namespace TransferRule {

// Whether a transfer pass runs now. busy: a one-by-one place has an item in flight.
// A category outside the enumeration raises an argument-out-of-range error.
bool PassDue(MovementCategory category, bool busy, float& delayTimer, float iterationTime);

}  // namespace TransferRule
