#pragma once
// Stand-in for Android's vibrator service and the VibrationEffect class, reached through
// the bridge. Tests pick the device (API level, whether it has a vibrator and amplitude
// control) and make any bridge call fail, then read back what the vibrator was told.

#include <cstdint>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdk::android {

// What a failing bridge call throws, as the platform's Java exceptions would surface.
class AndroidJavaException : public std::runtime_error {
public:
    explicit AndroidJavaException(const std::string& what) : std::runtime_error(what) {}
};

// One call that reached the vibrator.
struct VibratorCall {
    enum class Kind { Vibrate, VibratePattern, OneShot, Waveform, WaveformWithAmplitudes, Predefined, Cancel };
    Kind kind = Kind::Vibrate;
    int64_t milliseconds = 0;
    int amplitude = 0;
    std::vector<int64_t> pattern;
    std::vector<int> amplitudes;
    int repeat = -1;
    int effectId = 0;
};

// A VibrationEffect built by one of the class's factories.
struct VibrationEffect {
    VibratorCall::Kind kind = VibratorCall::Kind::OneShot;
    int64_t milliseconds = 0;
    int amplitude = 0;
    std::vector<int64_t> pattern;
    std::vector<int> amplitudes;
    int repeat = -1;
    int effectId = 0;

    // The class's constants and factories; each throws like the platform when the API
    // level lacks it (VibrationEffect arrived at 26, predefined effects at 29).
    static int DEFAULT_AMPLITUDE();
    static int EFFECT_CLICK();
    static int EFFECT_DOUBLE_CLICK();
    static int EFFECT_HEAVY_CLICK();
    static int EFFECT_TICK();
    static VibrationEffect createOneShot(int64_t milliseconds, int amplitude);
    static VibrationEffect createWaveform(const std::vector<int64_t>& timings, int repeat);
    static VibrationEffect createWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                          int repeat);
    static VibrationEffect createPredefined(int effectId);
};

class AndroidVibrator {
public:
    bool hasVibrator();
    bool hasAmplitudeControl();
    void cancel();
    void vibrate(int64_t milliseconds);
    void vibrate(const std::vector<int64_t>& pattern, int repeat);
    void vibrate(const VibrationEffect& effect);
};

// The device the stand-in plays.
struct AndroidDevice {
    int apiLevel = 33;
    bool vibratorService = true;  // getSystemService("vibrator") gives one
    bool hasVibrator = true;
    bool amplitudeControl = true;
    int defaultAmplitude = -1;  // VibrationEffect.DEFAULT_AMPLITUDE as Android reports it
    // Names of bridge calls that throw: "SDK_INT", "getSystemService", "DEFAULT_AMPLITUDE",
    // "EFFECT_CLICK", "hasVibrator", "hasAmplitudeControl", "cancel", "vibrate", "createOneShot".
    std::set<std::string> failingCalls;
};

class AndroidDeviceBridge {
public:
    // android.os.Build$VERSION.SDK_INT
    static int SdkInt();
    // The current activity's getSystemService("vibrator"); null without an activity or service.
    static std::shared_ptr<AndroidVibrator> GetVibratorService();

    // Test API.
    static AndroidDevice& device();
    static const std::vector<VibratorCall>& calls();
    static void ClearCalls();
    static void Reset();
    // Throws when the named call is set to fail.
    static void Check(const char* call);
    static void Record(VibratorCall call);
};

}  // namespace sdk::android
