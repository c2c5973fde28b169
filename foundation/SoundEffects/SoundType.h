#pragma once
// The game's sound effects, as the sound service is asked for them.
enum class SoundType : int {
    TapSound = 0,
    WinSound = 1,
    BalloonPop = 2,
    RockBreak = 3,
    WoodBreak = 4,
    FireFighting = 5,
    SmashCar = 6,
    CashCollection = 7,
};

const char* ToString(SoundType type);
