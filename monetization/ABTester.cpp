/*
 * Takes A/B test values from ByteBrew's remote configuration and stores them in the preferences,
 * each test once. Awake keeps a single instance across scenes, and Start launches a coroutine that
 * waits for ByteBrew and then registers a callback. The callback walks a table of tests, converts
 * each remote text to a switch, number or ad location, and marks the test as taken. Listeners of
 * OnABTestCompleted are told afterwards, and the race view then rewrites its debug texts.
 */
#include "monetization/ABTester.h"

#include <cctype>
#include <charconv>
#include <functional>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/ModeState.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "sdk/bytebrew/ByteBrew.h"

using AddOns::Prefs;
using sdk::bytebrew::ByteBrew;
using VantrelMonetization::AdsManagement::AdsManager;
namespace et = VantrelMonetization::EventsTracking;

Ref<ABTester> ABTester::Instance;
bool ABTester::isTimeBased = false;
Event<> ABTester::OnABTestCompleted;

namespace {
// Clears the flag and the subscribers so that neither carries over a static reset.
StaticReset resetABTester([] {
    ABTester::isTimeBased = false;
    ABTester::OnABTestCompleted.Clear();
});

bool IsOneOf(const std::string& v, std::initializer_list<const char*> accepted) {
    for (const char* a : accepted)
        if (v == a) return true;
    return false;
}
// Only these three spellings count; other text, such as "true" or "eNABLED", reads as off.
bool Enabled(const std::string& v) {
    return IsOneOf(v, {"ENABLED", "Enabled", "enabled"});
}
bool Hard(const std::string& v) {
    return IsOneOf(v, {"HARD", "Hard", "hard"});
}

// A remote "35" gives 35; "abc" logs a warning and gives the fallback, which is parsed the same
// way, with 0 if that fails too.
int WholeNumberOr(const std::string& remote, const char* fallback) {
    if (auto v = ABTester::ParseWholeNumber(remote)) return *v;
    Debug::LogWarning(
        text::Format("A/B value \"{0}\" is not a whole number; the default {1} is used", remote, fallback));
    return ABTester::ParseWholeNumber(fallback).value_or(0);
}

// The marker is the preference that records the test as taken, the key names the remote setting,
// the fallback is the default handed to ByteBrew with it, and apply converts and stores the
// answer.
struct Test {
    const char* marker;
    const char* key;
    const char* fallback;
    std::function<void(const std::string&)> apply;
};
}  // namespace

// Accepts an optional sign and decimal digits after trimming: "-7" gives -7, while an empty text,
// "+" and "1.5" give nothing.
std::optional<int> ABTester::ParseWholeNumber(const std::string& raw) {
    std::string s = text::Trim(raw);
    size_t start = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (start == s.size()) return std::nullopt;
    for (size_t i = start; i < s.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(s[i]))) return std::nullopt;
    // Parsed wider than int, so 3000000000 is read whole and then refused by the range check;
    // digits too many even for long long set ec.
    long long v = 0;
    // from_chars takes a minus but not a plus, so a leading plus is stepped over.
    const char* first = s.data() + (s[0] == '+' ? 1 : 0);
    auto [ptr, ec] = std::from_chars(first, s.data() + s.size(), v);
    if (ec != std::errc() || ptr != s.data() + s.size()) return std::nullopt;
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(v);
}

// Matches the member names without regard to case, then tries a number, and falls back to
// LevelComplete.
ABTester::AdCallLocation ABTester::ConvertAdCallLocation(const std::string& value) {
    std::string lower = text::ToLower(value);
    for (int i = 0; i < et::kAdCallLocationCount; ++i)
        if (text::ToLower(et::kAdCallLocationNames[static_cast<size_t>(i)]) == lower)
            return static_cast<AdCallLocation>(i);
    // A number stands for the value, even one that names no member; readers of the
    // preference turn such a value into text without indexing by it.
    bool numeric = !value.empty() && value.find_first_of(" \t") == std::string::npos;
    // ParseWholeNumber trims its input, so the space and tab test is what keeps " 2" from passing
    // as a number.
    if (numeric)
        if (auto v = ParseWholeNumber(value)) return static_cast<AdCallLocation>(*v);
    Debug::Log("Invalid input");
    return AdCallLocation::LevelComplete;
}

void ABTester::ApplyTestedResults() {
    Prefs::SetABTest_ShowNoInternetPanel(true);
}

void ABTester::MyOnRemoteConfigsUpdateFunction() {
    const Test tests[] = {
        {"ABTest_Short_Levels_conducted", "shorterLevels", "disabled",
         [](const std::string& v) { Prefs::SetABTest_Short_Levels(Enabled(v)); }},
        {"ABTest_AI_Difficulty_conducted", "difficultAi", "Easy",
         [](const std::string& v) { Prefs::SetABTest_AI_Difficulty(Hard(v)); }},
        {"ABTest_AudioAds_conducted", "audioMob", "disabled",
         [](const std::string& v) { Prefs::SetABTest_AudioAds(Enabled(v)); }},
        {"ABTest_MetaGameplay_conducted", "metaGame", "disabled",
         [](const std::string& v) { Prefs::SetABTest_MetaGameplay(Enabled(v)); }},
        {"ABTest_Interstitial_Location_conducted", "interstitialLoc", "levelComplete",
         [](const std::string& v) { Prefs::SetABTest_Interstitial_Location(ConvertAdCallLocation(v)); }},
        {"ABTest_Ads_Interval_conducted", "adsGap", "20",
         [](const std::string& v) {
             int gap = WholeNumberOr(v, "20");
             Prefs::SetAB_InterstitialAdGap(gap);
             // The running session takes the gap as received; the preference keeps at least 20.
             if (AdsManager* m = AdsManager::Instance.Get()) {
                 m->SetAdsGapTime(gap);
                 m->ResetAdTimer();
             }
         }},
        {"ABTest_Ads_Introduction_conducted", "adsIntroduction", "1",
         [](const std::string& v) { Prefs::SetABTest_Ads_Introduction(WholeNumberOr(v, "1")); }},
        {"ABTest_Faster_Progression_conducted", "fasterUnlocks", "0",
         [](const std::string& v) { Prefs::SetABTest_Faster_Unlock_Progression(WholeNumberOr(v, "0")); }},
    };
    // A stored marker skips its test, so a second callback or a later launch keeps the value taken
    // first.
    for (const Test& t : tests) {
        if (PlayerPrefs::HasKey(t.marker)) continue;
        // The marker goes first: a test whose value cannot be handled is not taken again.
        PlayerPrefs::SetInt(t.marker, 1);
        t.apply(ByteBrew::GetRemoteConfigForKey(t.key, t.fallback));
    }
    Debug::Log("AudioAdsTesting- Pref Value 1 :" + text::ToText(Prefs::ABTest_AudioAds()));
    if (!OnABTestCompleted.empty()) OnABTestCompleted.Invoke();
}

void ABTester::Awake() {
    // A second copy returns before _live is set; Start checks that flag so the copy does not begin
    // its own wait.
    if (Instance) {
        Object::Destroy(gameObject());
        return;
    }
    _live = true;
    isTimeBased = true;
    Instance = this;
    // Detached before it is kept across scenes, so its life does not hang on a parent's.
    transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
    ApplyTestedResults();
}

void ABTester::Start() {
    if (!_live) return;
    StartCoroutine(WaitForByteBrew());
    ApplyTestedResults();
}

Coroutine ABTester::WaitForByteBrew() {
    // Polls once a second with no time limit; no test is taken until ByteBrew is initialised.
    while (!ByteBrew::IsByteBrewInitialized())
        co_await WaitForSeconds(1.0f);
    RaceView().WriteDebugText(RaceDebugText::ByteBrewStatus, text::ToText(ByteBrew::IsByteBrewInitialized()));
    ByteBrew::RemoteConfigsUpdated([] { OnRemoteConfigsUpdated(); });
}

void ABTester::OnRemoteConfigsUpdated() {
    // The race scene may have been reloaded since the first frame: the view writes to the
    // live scene's texts.
    RaceView().WriteDebugText(RaceDebugText::RemoteConfigsStatus, "ByteBrew.RemoteConfigsUpdated Callback Received!");
    // Applied first, so the HUD texts rewritten below show the values just stored.
    MyOnRemoteConfigsUpdateFunction();
    RaceView().UpdateABTestTexts();
}
