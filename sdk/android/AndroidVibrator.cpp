/*
 * Imitates Android's vibration classes on top of one shared DeviceState, which holds the device's
 * settings and a log of calls. A caller gets a vibrator from GetVibratorService, may build a
 * VibrationEffect, and passes it to vibrate, which logs the request. Before answering, calls test
 * the API level, a list of calls set to fail, or both, and throw AndroidJavaException when a test
 * does not pass.
 */
#include "sdk/android/AndroidVibrator.h"

#include "engine/core/StaticReset.h"
#include "sdk/android/AndroidBridge.h"

namespace sdk::android {

namespace {
struct DeviceState {
    AndroidDevice device;
    std::vector<VibratorCall> calls;
};
DeviceState& D() {
    static DeviceState s;
    return s;
}
StaticReset resetDevice([] { D() = DeviceState{}; });

// Throws when the device is older than the feature: level 26 is refused on a device at 25 and
// accepted at 26.
void RequireApi(int level, const char* what) {
    if (D().device.apiLevel < level)
        throw AndroidJavaException(std::string("java.lang.NoSuchFieldError: ") + what + " needs API level " +
                                   std::to_string(level));
}
}  // namespace

// Lets a test make one call fail by name; the text must match an entry in failingCalls exactly.
void AndroidDeviceBridge::Check(const char* call) {
    if (D().device.failingCalls.count(call)) throw AndroidJavaException(std::string("bridge call failed: ") + call);
}

void AndroidDeviceBridge::Record(VibratorCall call) {
    D().calls.push_back(std::move(call));
}

int AndroidDeviceBridge::SdkInt() {
    Check("SDK_INT");
    return D().device.apiLevel;
}

// Gives null when there is no activity or no vibrator service, but throws when the lookup itself
// is set to fail. Callers have to handle both outcomes.
std::shared_ptr<AndroidVibrator> AndroidDeviceBridge::GetVibratorService() {
    if (!AndroidBridge::HasCurrentActivity()) return nullptr;
    Check("getSystemService");
    if (!D().device.vibratorService) return nullptr;
    return std::make_shared<AndroidVibrator>();
}

// Returned by reference so that tests can change the settings in place; later calls see the change
// at once.
AndroidDevice& AndroidDeviceBridge::device() {
    return D().device;
}
const std::vector<VibratorCall>& AndroidDeviceBridge::calls() {
    return D().calls;
}
// Empties the log but keeps the device settings, unlike Reset, which restores both.
void AndroidDeviceBridge::ClearCalls() {
    D().calls.clear();
}
void AndroidDeviceBridge::Reset() {
    D() = DeviceState{};
}

int VibrationEffect::DEFAULT_AMPLITUDE() {
    RequireApi(26, "VibrationEffect.DEFAULT_AMPLITUDE");
    AndroidDeviceBridge::Check("DEFAULT_AMPLITUDE");
    return D().device.defaultAmplitude;
}
// The ids Android gives its predefined effects.
int VibrationEffect::EFFECT_CLICK() {
    // The level is tested first, so a device at 28 reports the API error even when this call is
    // also set to fail.
    RequireApi(29, "VibrationEffect.EFFECT_CLICK");
    AndroidDeviceBridge::Check("EFFECT_CLICK");
    return 0;
}
int VibrationEffect::EFFECT_DOUBLE_CLICK() {
    RequireApi(29, "VibrationEffect.EFFECT_DOUBLE_CLICK");
    return 1;
}
int VibrationEffect::EFFECT_TICK() {
    RequireApi(29, "VibrationEffect.EFFECT_TICK");
    return 2;
}
int VibrationEffect::EFFECT_HEAVY_CLICK() {
    RequireApi(29, "VibrationEffect.EFFECT_HEAVY_CLICK");
    return 5;
}

VibrationEffect VibrationEffect::createOneShot(int64_t milliseconds, int amplitude) {
    RequireApi(26, "VibrationEffect.createOneShot");
    AndroidDeviceBridge::Check("createOneShot");
    // Accepts -1 or 1 to 255, so 0 and 256 both throw. The duration is not checked here.
    if (amplitude != -1 && (amplitude < 1 || amplitude > 255))
        throw AndroidJavaException(
            "java.lang.IllegalArgumentException: amplitude must either be DEFAULT_AMPLITUDE, "
            "or between 1 and 255 inclusive");
    VibrationEffect e;
    e.kind = VibratorCall::Kind::OneShot;
    e.milliseconds = milliseconds;
    e.amplitude = amplitude;
    return e;
}

// Fills in the fields this kind uses and leaves the rest at their defaults; the kind tells a
// reader of the log which fields count.
VibrationEffect VibrationEffect::createWaveform(const std::vector<int64_t>& timings, int repeat) {
    RequireApi(26, "VibrationEffect.createWaveform");
    VibrationEffect e;
    e.kind = VibratorCall::Kind::Waveform;
    e.pattern = timings;
    e.repeat = repeat;
    return e;
}

VibrationEffect VibrationEffect::createWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes,
                                                int repeat) {
    RequireApi(26, "VibrationEffect.createWaveform");
    VibrationEffect e;
    e.kind = VibratorCall::Kind::WaveformWithAmplitudes;
    e.pattern = timings;
    e.amplitudes = amplitudes;
    e.repeat = repeat;
    return e;
}

VibrationEffect VibrationEffect::createPredefined(int effectId) {
    RequireApi(29, "VibrationEffect.createPredefined");
    VibrationEffect e;
    e.kind = VibratorCall::Kind::Predefined;
    e.effectId = effectId;
    return e;
}

bool AndroidVibrator::hasVibrator() {
    AndroidDeviceBridge::Check("hasVibrator");
    return D().device.hasVibrator;
}

// Throws below API level 26 rather than answering false, so callers should compare SdkInt first.
bool AndroidVibrator::hasAmplitudeControl() {
    RequireApi(26, "Vibrator.hasAmplitudeControl");
    AndroidDeviceBridge::Check("hasAmplitudeControl");
    return D().device.amplitudeControl;
}

void AndroidVibrator::cancel() {
    AndroidDeviceBridge::Check("cancel");
    AndroidDeviceBridge::Record({VibratorCall::Kind::Cancel});
}

void AndroidVibrator::vibrate(int64_t milliseconds) {
    // The three vibrate overloads share this name, so one failingCalls entry stops them all.
    // Checking before recording keeps a failed call out of the log.
    AndroidDeviceBridge::Check("vibrate");
    VibratorCall c;
    c.kind = VibratorCall::Kind::Vibrate;
    c.milliseconds = milliseconds;
    AndroidDeviceBridge::Record(c);
}

void AndroidVibrator::vibrate(const std::vector<int64_t>& pattern, int repeat) {
    AndroidDeviceBridge::Check("vibrate");
    VibratorCall c;
    c.kind = VibratorCall::Kind::VibratePattern;
    c.pattern = pattern;
    c.repeat = repeat;
    AndroidDeviceBridge::Record(c);
}

void AndroidVibrator::vibrate(const VibrationEffect& effect) {
    AndroidDeviceBridge::Check("vibrate");
    VibratorCall c;
    // Takes over the effect's own kind, so the log shows whether a one-shot, waveform or
    // predefined effect was played.
    c.kind = effect.kind;
    c.milliseconds = effect.milliseconds;
    c.amplitude = effect.amplitude;
    c.pattern = effect.pattern;
    c.amplitudes = effect.amplitudes;
    c.repeat = effect.repeat;
    c.effectId = effect.effectId;
    AndroidDeviceBridge::Record(c);
}

}  // namespace sdk::android
