/*
 * Runs the haptics code against a simulated Android device and checks the vibrator calls that
 * device records. Some tests go through HapticsManager::PlayHaptics, which applies the player's
 * setting, the need for an instance and the pause after a short vibration. Others call
 * AndroidHapticManagerNew directly to pin amplitudes, patterns, set-up and failures. Both routes
 * end in the call list of AndroidDeviceBridge. The platform flags must say Android with a current
 * activity before a vibration can be recorded, so a test that resets the engine sets them again.
 */
#include <gtest/gtest.h>

#include "foundation/AndroidHapticManagerNew.h"
#include "foundation/HapticsManager.h"
#include "race/UI/UIManager.h"
#include "sdk/android/AndroidBridge.h"
#include "sdk/android/AndroidVibrator.h"
#include "tests/support/SceneFixture.h"

using sdk::android::AndroidBridge;
using sdk::android::AndroidDeviceBridge;
using sdk::android::VibratorCall;
using Kind = VibratorCall::Kind;

class Haptics : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        AndroidBridge::SetIsAndroid(true);
        AndroidBridge::SetHasCurrentActivity(true);
    }
    HapticsManager* MakeManager() { return GameObject::Create("Haptics")->AddComponent<HapticsManager>(); }
    static const std::vector<VibratorCall>& Calls() { return AndroidDeviceBridge::calls(); }
    // Cancels are left out because a vibration may be preceded by one, as in the waveform test,
    // where a single request records two calls.
    static int Vibrations() {
        int n = 0;
        for (const auto& c : Calls())
            if (c.kind != Kind::Cancel) ++n;
        return n;
    }
};

// The calls come at 0 s, 0.1 s and 0.25 s. The second falls inside the 0.2 s pause and is dropped,
// and the third plays. The dropped call must not start a new pause: counted from 0.1 s it would
// last until 0.3 s and swallow the third call too.
TEST_F(Haptics, AShortVibrationSilencesTheNextFifthOfASecond) {
    MakeManager();
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    StepSeconds(0.1f);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    EXPECT_EQ(Vibrations(), 1);
    StepSeconds(0.15f);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    EXPECT_EQ(Vibrations(), 2);
    EXPECT_EQ(Calls()[0].kind, Kind::OneShot);
    EXPECT_EQ(Calls()[0].milliseconds, 35);
    EXPECT_EQ(Calls()[0].amplitude, 255);
}

TEST_F(Haptics, MediumAndHeavyDoNotStartAPause) {
    MakeManager();
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    HapticsManager::PlayHaptics(HapticsType::Medium, 35);
    EXPECT_EQ(Vibrations(), 1) << "medium right after short does nothing";
    // After 0.3 s the pause has run out. Medium, heavy and short then play in the same instant,
    // which gives 1 + 3 = 4 vibrations and shows that neither medium nor heavy holds back the next
    // one.
    StepSeconds(0.3f);
    HapticsManager::PlayHaptics(HapticsType::Medium, 35);
    HapticsManager::PlayHaptics(HapticsType::Heavy, 35);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    ASSERT_EQ(Vibrations(), 4);
    // The 35 passed in counts for the short type only. Medium lasts 50 ms and heavy 60 ms whatever
    // the caller asks for.
    EXPECT_EQ(Calls()[1].milliseconds, 50);
    EXPECT_EQ(Calls()[2].milliseconds, 60);
    EXPECT_EQ(Calls()[3].milliseconds, 35);
}

// The order of the checks matters here. The setting comes first, so with vibration off a missing
// instance goes unreported; with it on, the missing instance is an error in the log. Only with
// both in place is the type looked at, and a value outside the enum throws.
TEST_F(Haptics, TheSettingAndTheInstanceGateEverything) {
    UIManager::HapticsAllowed = false;
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    EXPECT_EQ(Vibrations(), 0);
    EXPECT_TRUE(log.entries().empty()) << "with vibration off nothing is logged, even without an instance";
    UIManager::HapticsAllowed = true;
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Haptics Instance is null !"));
    MakeManager();
    EXPECT_THROW(HapticsManager::PlayHaptics(static_cast<HapticsType>(7), 35), ArgumentOutOfRangeException);
}

TEST_F(Haptics, ALaterCopyDestroysItselfAndTheFirstSurvivesSceneLoads) {
    HapticsManager* first = MakeManager();
    MakeManager();
    // The later copy is gone only after a frame has passed, so the objects are counted after this
    // step.
    StepFrames(1);
    EXPECT_EQ(FindObjectsOfType<HapticsManager>().size(), 1u);
    EXPECT_EQ(HapticsManager::inst.Get(), first);
    EXPECT_TRUE(first->gameObject()->isPersistent());
}

TEST_F(Haptics, OneShotAmplitudeRules) {
    struct Case {
        const char* name;
        int apiLevel;
        bool amplitudeControl;
        int requested;
        Kind kind;
        int amplitude;
    };
    // Android accepts amplitudes from 1 to 255, or -1 for its default. A request of 0 picks that
    // default, which the clamp raises to 1, so it gives the weakest vibration. A request of -1 or
    // one above the range gives 255. Without amplitude control the request is ignored, 100
    // becoming 255. One-shot effects exist from API 26, so API 25 gets the plain call, which
    // records amplitude 0.
    for (const Case& c :
         {Case{"0 uses the default (Android's -1 clamped to 1)", 33, true, 0, Kind::OneShot, 1},
          Case{"-1 uses full strength", 33, true, -1, Kind::OneShot, 255},
          Case{"300 uses full strength", 33, true, 300, Kind::OneShot, 255},
          Case{"254 stays", 33, true, 254, Kind::OneShot, 254}, Case{"1 stays", 30, true, 1, Kind::OneShot, 1},
          Case{"no amplitude control: always 255", 33, false, 100, Kind::OneShot, 255},
          Case{"API 25: the plain vibrate call", 25, true, 100, Kind::Vibrate, 0}}) {
        SCOPED_TRACE(c.name);
        // Each row needs an empty call list and a manager that has not been set up yet, and the
        // device must have its new properties before the first Vibrate().
        ResetEngine();
        AndroidBridge::SetIsAndroid(true);
        AndroidBridge::SetHasCurrentActivity(true);
        AndroidDeviceBridge::device().apiLevel = c.apiLevel;
        AndroidDeviceBridge::device().amplitudeControl = c.amplitudeControl;
        AndroidHapticManagerNew::Vibrate(40, c.requested, false);
        ASSERT_EQ(Calls().size(), 1u);
        EXPECT_EQ(Calls()[0].kind, c.kind);
        EXPECT_EQ(Calls()[0].milliseconds, 40);
        EXPECT_EQ(Calls()[0].amplitude, c.amplitude);
    }
}

// A failed set-up must not be remembered as final. Each case breaks one thing, sees the vibration
// dropped with isInitialized() still false, then mends it and vibrates again. The single recorded
// call at the end shows that the dropped request is not played later.
TEST_F(Haptics, SetUpRetriesUntilThereIsAnActivityAndAVibrator) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        std::function<void()> mendIt;
    };
    std::vector<Case> cases = {
        {"no activity", [] { AndroidBridge::SetHasCurrentActivity(false); },
         [] { AndroidBridge::SetHasCurrentActivity(true); }},
        {"no vibrator service", [] { AndroidDeviceBridge::device().vibratorService = false; },
         [] { AndroidDeviceBridge::device().vibratorService = true; }},
        {"a failing bridge call", [] { AndroidDeviceBridge::device().failingCalls.insert("DEFAULT_AMPLITUDE"); },
         [] { AndroidDeviceBridge::device().failingCalls.clear(); }},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetEngine();
        AndroidBridge::SetIsAndroid(true);
        AndroidBridge::SetHasCurrentActivity(true);
        c.breakIt();
        AndroidHapticManagerNew::Vibrate(30);
        EXPECT_FALSE(AndroidHapticManagerNew::isInitialized());
        EXPECT_TRUE(Calls().empty());
        c.mendIt();
        AndroidHapticManagerNew::Vibrate(30);
        EXPECT_TRUE(AndroidHapticManagerNew::isInitialized());
        EXPECT_EQ(Calls().size(), 1u);
    }
}

TEST_F(Haptics, NothingHappensOffAndroidOrWithoutAVibratorOrWhenACallFails) {
    AndroidBridge::SetIsAndroid(false);
    AndroidHapticManagerNew::Vibrate(30);
    EXPECT_FALSE(AndroidHapticManagerNew::isInitialized());
    AndroidBridge::SetIsAndroid(true);
    AndroidDeviceBridge::device().hasVibrator = false;
    AndroidHapticManagerNew::Vibrate(30);
    EXPECT_TRUE(Calls().empty());
    AndroidDeviceBridge::device().hasVibrator = true;
    // The vibrator is back by now, so this request gets as far as the failing bridge call. The
    // logged error proves that it did, and the call list stays empty.
    AndroidDeviceBridge::device().failingCalls.insert("vibrate");
    AndroidHapticManagerNew::Vibrate(30);
    EXPECT_TRUE(Calls().empty());
    EXPECT_TRUE(log.Contains(LogType::Error, "bridge call failed: vibrate")) << "caught and logged, never thrown";
}

TEST_F(Haptics, WaveformsPredefinedEffectsAndPatterns) {
    // The last argument asks for a cancel first, hence two recorded calls. Waveform amplitudes are
    // clamped one by one into 1 to 255: 0 becomes 1, 300 becomes 255 and 128 stays.
    AndroidHapticManagerNew::Vibrate(std::vector<int64_t>{0, 50, 100}, std::vector<int>{0, 300, 128}, 1, true);
    ASSERT_EQ(Calls().size(), 2u);
    EXPECT_EQ(Calls()[0].kind, Kind::Cancel);
    EXPECT_EQ(Calls()[1].kind, Kind::WaveformWithAmplitudes);
    EXPECT_EQ(Calls()[1].amplitudes, (std::vector<int>{1, 255, 128}));
    AndroidDeviceBridge::ClearCalls();
    AndroidHapticManagerNew::LogLevel = AndroidHapticManagerNew::logLevel::Warning;
    // Two times but only one amplitude: the amplitudes are dropped with a warning, and the pattern
    // still plays as a plain waveform.
    AndroidHapticManagerNew::Vibrate(std::vector<int64_t>{0, 50}, std::vector<int>{10}, -1, false);
    EXPECT_EQ(Calls().back().kind, Kind::Waveform);
    EXPECT_TRUE(
        log.Contains(LogType::Warning,
                     "Vibrate ((0, 50), (10), -1, False): Length of Amplitudes array is not equal to Pattern array."));
    AndroidHapticManagerNew::VibratePredefined(AndroidHapticManagerNew::PredefinedEffect::EFFECT_HEAVY_CLICK);
    EXPECT_EQ(Calls().back().kind, Kind::Predefined);
    EXPECT_EQ(Calls().back().effectId, 5);
    // Spaces around a piece are ignored. A piece that is not a number, such as x, or a negative
    // one becomes 0 and keeps its place, so the times after it do not shift between pause and
    // vibration.
    EXPECT_EQ(AndroidHapticManagerNew::ParsePattern(" 0 , 50, x , -5 "), (std::vector<int64_t>{0, 50, 0, 0}));
    EXPECT_TRUE(AndroidHapticManagerNew::ParsePattern("").empty());
}

// Parsing needs neither engine nor device, so this is a plain test without the fixture.
TEST(HapticsPattern, EachPieceIsAWholeNumberOrZero) {
    struct Case {
        const char* text;
        std::vector<int64_t> times;
    };
    // A plus sign is accepted. The largest 64-bit value is kept, while one more overflows and
    // gives 0 rather than a clamped number. A unit, a fraction or an empty piece also gives 0, so
    // in the fourth row the 7 is still the fourth entry.
    const Case cases[] = {
        {"+40, 60", {40, 60}},
        {"9223372036854775807", {INT64_MAX}},
        {"9223372036854775808, 5", {0, 5}},
        {"12ms, 1.5, , 7", {0, 0, 0, 7}},
        {"-0, 0", {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(AndroidHapticManagerNew::ParsePattern(c.text), c.times);
    }
}
