#pragma once
// The two moments of the level-end cash claim that the race controller hears of.

#include <cstdint>

enum class LevelupCashCollectionAction : int32_t {
    Start = 0,      // the coins take off
    Collected = 1,  // the coins have arrived
};
