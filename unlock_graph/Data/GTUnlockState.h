#pragma once
// Where a graph node stands in unlocking; carried by the node records for the graph
// editor, not read by the run time.

namespace ZEL::GT::Enumerations {

enum class GTUnlockState {
    Locked = 0,
    Unlockable = 1,
    Unlocked = 2,
};

}  // namespace ZEL::GT::Enumerations
