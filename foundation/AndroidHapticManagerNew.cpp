/*
 * Drives the Android vibrator, choosing the call by API level. Each vibrate method first runs
 * Initialize, which does nothing off Android or once set up, then checks for a vibrator, cancels
 * the running effect if asked and starts the new one. The shared state sits in one WrapperState
 * reached through W(), beside the static effect ids and log level, and Reset restores all of it.
 * Standard exceptions from the bridge during set-up or a vibration are logged, not passed on.
 */
#include "foundation/AndroidHapticManagerNew.h"

#include <cctype>
#include <charconv>
#include <string_view>

#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "sdk/android/AndroidBridge.h"
#include "sdk/android/AndroidVibrator.h"

using sdk::android::AndroidBridge;
using sdk::android::AndroidDeviceBridge;
using sdk::android::AndroidVibrator;
using sdk::android::VibrationEffect;

// The four ids stay 0 until Initialize fills them, which it does only above API 28; read them
// after set-up.
int AndroidHapticManagerNew::PredefinedEffect::EFFECT_CLICK = 0;
int AndroidHapticManagerNew::PredefinedEffect::EFFECT_DOUBLE_CLICK = 0;
int AndroidHapticManagerNew::PredefinedEffect::EFFECT_HEAVY_CLICK = 0;
int AndroidHapticManagerNew::PredefinedEffect::EFFECT_TICK = 0;
AndroidHapticManagerNew::logLevel AndroidHapticManagerNew::LogLevel = AndroidHapticManagerNew::logLevel::Disabled;

namespace {
// The starting ApiLevel of 1 keeps every version check on its oldest branch until the real level
// is known.
struct WrapperState {
    std::shared_ptr<AndroidVibrator> vibrator;
    bool vibrationEffectClass = false;
    int defaultAmplitude = 255;
    int ApiLevel = 1;
    bool isInitialized = false;
};
// A local static is built on first use, so the state is ready even if another static's
// construction asks for it.
WrapperState& W() {
    static WrapperState s;
    return s;
}
StaticReset resetWrapper([] { AndroidHapticManagerNew::Reset(); });

std::string Join(const std::vector<int64_t>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i)
        out += (i ? ", " : "") + std::to_string(v[i]);
    return out;
}
std::string Join(const std::vector<int>& v) {
    std::string out;
    for (size_t i = 0; i < v.size(); ++i)
        out += (i ? ", " : "") + std::to_string(v[i]);
    return out;
}

// A time of a pattern text: a whole number that fits 64 bits, with an optional sign; a
// negative one or anything else gives 0.
int64_t PatternTime(std::string_view piece) {
    // std::from_chars does not accept a leading plus, so it is removed first.
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    // Requiring a digit here turns away "-5" and "+-5", whose minus sign from_chars would accept.
    if (piece.empty() || !std::isdigit(static_cast<unsigned char>(piece.front()))) return 0;
    int64_t value = 0;
    auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The parse must use up the whole piece: "12ms" stops after 12 and so gives 0, as does a
    // number too large for 64 bits.
    if (error != std::errc() || end != piece.data() + piece.size()) return 0;
    return value;
}
}  // namespace

void AndroidHapticManagerNew::Reset() {
    W() = WrapperState{};
    LogLevel = logLevel::Disabled;
    PredefinedEffect::EFFECT_CLICK = PredefinedEffect::EFFECT_DOUBLE_CLICK = 0;
    PredefinedEffect::EFFECT_HEAVY_CLICK = PredefinedEffect::EFFECT_TICK = 0;
}

// Warning is the widest level: it lets both kinds of line through, while Info lets through only
// these.
void AndroidHapticManagerNew::LogInfo(const std::string& line) {
    if (LogLevel == logLevel::Info || LogLevel == logLevel::Warning) Debug::Log(line);
}

void AndroidHapticManagerNew::LogWarning(const std::string& line) {
    if (LogLevel == logLevel::Warning) Debug::LogWarning(line);
}

void AndroidHapticManagerNew::Initialize() {
    WrapperState& w = W();
    if (w.isInitialized || !AndroidBridge::IsAndroid()) return;
    try {
        w.ApiLevel = AndroidDeviceBridge::SdkInt();
        // Without an activity or a vibrator there is nothing to set up yet; a later call
        // tries again rather than giving up for the rest of the run.
        if (!AndroidBridge::HasCurrentActivity()) return;
        w.vibrator = AndroidDeviceBridge::GetVibratorService();
        if (!w.vibrator) return;
        if (w.ApiLevel > 25) {
            w.vibrationEffectClass = true;
            w.defaultAmplitude = Mathf::Clamp(VibrationEffect::DEFAULT_AMPLITUDE(), 1, 255);
        }
        // Predefined effects exist from API 29 on, so their ids are not asked for on older
        // systems.
        if (w.ApiLevel > 28) {
            PredefinedEffect::EFFECT_CLICK = VibrationEffect::EFFECT_CLICK();
            PredefinedEffect::EFFECT_DOUBLE_CLICK = VibrationEffect::EFFECT_DOUBLE_CLICK();
            PredefinedEffect::EFFECT_HEAVY_CLICK = VibrationEffect::EFFECT_HEAVY_CLICK();
            PredefinedEffect::EFFECT_TICK = VibrationEffect::EFFECT_TICK();
        }
        LogInfo("Vibration component initialized");
        // Set last, so that an early return or an exception leaves it false and the next vibrate
        // call tries the set-up again.
        w.isInitialized = true;
    } catch (const std::exception& e) {
        // Drops what a half-finished set-up stored, so HasVibrator answers false until a later
        // attempt succeeds.
        w.vibrator.reset();
        w.vibrationEffectClass = false;
        Debug::LogError(std::string("Vibration set-up failed: ") + e.what());
    }
}

void AndroidHapticManagerNew::Vibrate(int64_t milliseconds, int amplitude, bool cancel) {
    try {
        Initialize();
        if (!W().isInitialized || !HasVibrator()) return;
        if (cancel) Cancel();
        // VibrationEffect arrived with API 26; older systems take only a duration, and the
        // amplitude is ignored.
        if (W().ApiLevel <= 25) {
            W().vibrator->vibrate(milliseconds);
            return;
        }
        int chosen;
        // 1 to 254 is used as given, 0 takes the default kept at set-up, and anything else, such
        // as 255, 300 or -1, becomes 255.
        if (amplitude >= 1 && amplitude <= 254)
            chosen = amplitude;
        else if (amplitude == 0)
            chosen = W().defaultAmplitude;
        else
            chosen = 255;
        if (!HasAmplitudeControl()) chosen = 255;
        W().vibrator->vibrate(VibrationEffect::createOneShot(milliseconds, chosen));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Vibrate failed: ") + e.what());
    }
}

// In Android's pattern the times alternate between waiting and vibrating, starting with a wait;
// repeat is the index to loop from, or -1 to play once. It is handed on unchecked.
void AndroidHapticManagerNew::Vibrate(const std::vector<int64_t>& pattern,
                                      const std::optional<std::vector<int>>& amplitudesIn, int repeat, bool cancel) {
    // Built before the try block because the catch block needs it too.
    std::string call = text::Format("Vibrate (({0}), ({1}), {2}, {3})", Join(pattern),
                                    amplitudesIn ? Join(*amplitudesIn) : std::string("null"), repeat, cancel);
    try {
        Initialize();
        if (!W().isInitialized) {
            LogWarning(call + ": Not initialized");
            return;
        }
        if (!HasVibrator()) {
            LogWarning(call + ": Device doesn't have Vibrator");
            return;
        }
        // A copy, because the values are adjusted below and the caller's list is const.
        std::optional<std::vector<int>> amplitudes = amplitudesIn;
        // createWaveform needs one amplitude per time. Four times with three amplitudes therefore
        // still play, but without the amplitudes.
        if (amplitudes && amplitudes->size() != pattern.size()) {
            LogWarning(call +
                       ": Length of Amplitudes array is not equal to Pattern array. Amplitudes will be ignored.");
            amplitudes.reset();
        }
        if (amplitudes)
            for (int& a : *amplitudes)
                a = Mathf::Clamp(a, 1, 255);
        if (cancel) Cancel();
        if (W().ApiLevel <= 25) {
            W().vibrator->vibrate(pattern, repeat);
            LogInfo(call + ": Effect called");
            return;
        }
        if (amplitudes && HasAmplitudeControl()) {
            W().vibrator->vibrate(VibrationEffect::createWaveform(pattern, *amplitudes, repeat));
            LogInfo(call + ": Effect with amplitudes called");
        } else {
            if (amplitudes) LogWarning(call + ": Device doesn't have Amplitude Control, but Amplitudes was set");
            W().vibrator->vibrate(VibrationEffect::createWaveform(pattern, repeat));
            LogInfo(call + ": Effect called");
        }
    } catch (const std::exception& e) {
        Debug::LogError(call + ": " + e.what());
    }
}

// At API 28 and below this returns with no replacement effect, and before the cancel, so a running
// vibration carries on.
void AndroidHapticManagerNew::VibratePredefined(int effectId, bool cancel) {
    try {
        Initialize();
        if (!W().isInitialized || !HasVibrator() || W().ApiLevel <= 28) return;
        if (cancel) Cancel();
        W().vibrator->vibrate(VibrationEffect::createPredefined(effectId));
    } catch (const std::exception& e) {
        Debug::LogError(std::string("VibratePredefined failed: ") + e.what());
    }
}

// Each comma-separated piece yields one entry, and a bad piece becomes 0 instead of being skipped,
// which keeps the later times in their wait or vibrate places. "0, 50, x, 100" gives 0, 50, 0,
// 100; "10," gives 10, 0; blank text gives an empty list.
std::vector<int64_t> AndroidHapticManagerNew::ParsePattern(const std::string& pattern) {
    std::vector<int64_t> out;
    std::string trimmed = text::Trim(pattern);
    if (trimmed.empty()) return out;
    size_t start = 0;
    while (true) {
        size_t comma = trimmed.find(',', start);
        std::string piece =
            text::Trim(trimmed.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        out.push_back(PatternTime(piece));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return out;
}

// Does not run Initialize itself, so it answers false until set-up has obtained a vibrator.
bool AndroidHapticManagerNew::HasVibrator() {
    try {
        return W().vibrator && W().vibrator->hasVibrator();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("hasVibrator failed: ") + e.what());
        return false;
    }
}

bool AndroidHapticManagerNew::HasAmplitudeControl() {
    try {
        return W().vibrator && W().ApiLevel > 25 && W().vibrator->hasAmplitudeControl();
    } catch (const std::exception& e) {
        Debug::LogError(std::string("hasAmplitudeControl failed: ") + e.what());
        return false;
    }
}

// Does nothing before set-up. It has no try block of its own; the vibrate methods call it inside
// theirs, but a direct caller receives any bridge exception.
void AndroidHapticManagerNew::Cancel() {
    if (W().vibrator) W().vibrator->cancel();
}

// Reads 1 until Initialize has run on Android.
int AndroidHapticManagerNew::GetApiLevel() {
    return W().ApiLevel;
}
int AndroidHapticManagerNew::GetDefaultAmplitude() {
    return W().defaultAmplitude;
}
bool AndroidHapticManagerNew::isInitialized() {
    return W().isInitialized;
}
