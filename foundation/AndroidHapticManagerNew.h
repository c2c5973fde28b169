#pragma once
// A static wrapper over Android's vibrator service: finds the API level once, chooses
// between the old vibrate call and vibration effects, and normalises amplitudes. On a
// desktop build it finds no Android and does nothing.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace sdk::android {
class AndroidVibrator;
}

class AndroidHapticManagerNew {
public:
    enum class logLevel : int { Disabled = 0, Info = 1, Warning = 2 };

    // Android's predefined effect ids, read at set-up above API level 28.
    struct PredefinedEffect {
        static int EFFECT_CLICK;
        static int EFFECT_DOUBLE_CLICK;
        static int EFFECT_HEAVY_CLICK;
        static int EFFECT_TICK;
    };

    static logLevel LogLevel;

    // A one-shot vibration; -1 asks for the default strength. Failures are logged, not thrown.
    static void Vibrate(int64_t milliseconds, int amplitude = -1, bool cancel = false);
    // A waveform; amplitudes of another length than the pattern are ignored.
    static void Vibrate(const std::vector<int64_t>& pattern, const std::optional<std::vector<int>>& amplitudes,
                        int repeat = -1, bool cancel = false);
    static void VibratePredefined(int effectId, bool cancel = false);
    // "0, 50, x" -> {0, 50, 0}: a piece that is not a number, or is negative, gives 0.
    static std::vector<int64_t> ParsePattern(const std::string& pattern);

    static bool HasVibrator();
    static bool HasAmplitudeControl();
    static void Cancel();
    static int GetApiLevel();
    static int GetDefaultAmplitude();
    static bool isInitialized();

    static void Reset();

private:
    static void Initialize();
    static void LogInfo(const std::string& line);
    static void LogWarning(const std::string& line);
};
