/*
 * Decides by category alone and keeps no state of its own: the timer belongs to the caller.
 */
#include "park/ProductionSystem/TransferRule.h"

#include "engine/core/Object.h"
#include "engine/time/Time.h"

namespace TransferRule {

bool PassDue(MovementCategory category, bool busy, float& delayTimer, float iterationTime) {
    switch (category) {
        case MovementCategory::TimerBased:
            // The call that uses up the timer still returns false: 0.1 at steps of 0.04 waits
            // three calls and passes on the fourth.
            if (delayTimer > 0.0f) {
                delayTimer -= Time::fixedDeltaTime();
                return false;
            }
            delayTimer = iterationTime;
            return true;
        case MovementCategory::Whole:
            return true;
        case MovementCategory::OneByOne:
            return !busy;
    }
    throw ArgumentOutOfRangeException("movementCategory");
}

}  // namespace TransferRule
