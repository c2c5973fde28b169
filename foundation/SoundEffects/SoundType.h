#pragma once
// The effects the sound service plays by type.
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

inline constexpr int kSoundTypeCount = 8;

const char* ToString(SoundType type);
