#pragma once
// The game's wrapper over Android's vibrator. A build that is not running on Android has
// no vibrator, so a vibration does nothing there.

#include <cstdint>

class AndroidHapticManagerNew {
public:
    // One-shot vibration of the given length; amplitude -1 asks for the device default.
    static void Vibrate(int64_t milliseconds, int amplitude, bool cancel);
};
