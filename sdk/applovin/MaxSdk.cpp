/*
 * Plays the ad SDK on engine timers: calls change one shared MaxState, and timers later raise the
 * events in MaxSdkCallbacks, so game code gets its answers after the call has returned.
 * InitializeSdk must have run its course first, since creating, loading and showing do nothing
 * until the initialized flag is set. Ad views go through CreateView and LoadView, which schedules
 * its own refreshes, while full-screen ads go from LoadFullScreen through ShowFullScreen to
 * CloseShowing. The test script decides how a load or show turns out, and the testing class reads
 * and steers the same state.
 */
#include "sdk/applovin/MaxSdk.h"

#include <algorithm>
#include <map>

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Application.h"
#include "sdk/applovin/MaxSdkTesting.h"

namespace sdk::applovin {

Event<const SdkConfiguration&> MaxSdkCallbacks::OnSdkInitializedEvent;
MaxSdkCallbacks::AdViewEvents MaxSdkCallbacks::Banner;
MaxSdkCallbacks::AdViewEvents MaxSdkCallbacks::MRec;
MaxSdkCallbacks::FullScreenEvents MaxSdkCallbacks::Interstitial;
MaxSdkCallbacks::RewardedEvents MaxSdkCallbacks::Rewarded;
MaxSdkCallbacks::FullScreenEvents MaxSdkCallbacks::AppOpen;

void MaxSdkCallbacks::ClearAll() {
    OnSdkInitializedEvent.Clear();
    Banner = {};
    MRec = {};
    Interstitial = {};
    Rewarded = {};
    AppOpen = {};
}

namespace {
// One unit's ad slot. loading and loaded are not true together: a load starts only when both are
// false, and its timer clears loading before it sets loaded.
struct FullScreenState {
    std::string creative;
    bool loaded = false;
    bool loading = false;
    uint64_t serial = 0;
};
// Copied out of the slot at show time, so the ad on screen keeps its creative even if the same
// unit loads another ad meanwhile.
struct Showing {
    std::string format;
    std::string unit;
    std::string creative;
    RealtimeTimer::Id closeTimer = 0;
    RealtimeTimer::Id pauseTimer = 0;
};
struct MaxState {
    testads::TestAdScript script;
    double initLatency = 0.3;
    bool keySet = false;
    bool initialized = false;
    int initializeCalls = 0;
    std::vector<std::string> testDevices;
    float density = 0.0f;  // 0: from the screen
    std::vector<std::pair<std::string, std::string>> loads;
    std::map<std::string, AdViewRecord, std::less<>> views;  // "<format>/<unit>"
    std::map<std::string, FullScreenState, std::less<>> fullScreen;
    std::map<std::string, int, std::less<>> shows;
    bool isShowing = false;
    Showing showing;
    uint64_t nextCreative = 1;
};
// Resets assign a new value into this object, so references to it or to its direct members, such
// as the one from Script(), stay usable afterwards.
MaxState& S() {
    static MaxState s;
    return s;
}
StaticReset resetMax([] {
    S() = MaxState{};
    MaxSdkCallbacks::ClearAll();
});

std::string Key(std::string_view format, std::string_view unit) {
    return std::string(format) + "/" + std::string(unit);
}

// Formats are told apart by exact, case-sensitive keys. Any key not listed, "appOpen" among them,
// gives "APPOPEN", and EventsOf falls back to the AppOpen events in the same way.
const char* FormatText(std::string_view format) {
    if (format == "banner") return "BANNER";
    if (format == "mrec") return "MREC";
    if (format == "interstitial") return "INTER";
    if (format == "rewarded") return "REWARDED";
    return "APPOPEN";
}

// Ad views pass no creative, so CreativeIdentifier is empty in their events; both placement fields
// stay empty for all formats.
AdInfo Info(std::string_view format, const std::string& unit, const testads::AdBehaviour& b,
            const std::string& creative = {}) {
    AdInfo i;
    i.CreativeIdentifier = creative;
    i.AdUnitIdentifier = unit;
    i.AdFormat = FormatText(format);
    i.NetworkName = b.networkName;
    i.Revenue = b.revenue;
    return i;
}

MaxSdkCallbacks::FullScreenEvents& EventsOf(std::string_view format) {
    if (format == "interstitial") return MaxSdkCallbacks::Interstitial;
    if (format == "rewarded") return MaxSdkCallbacks::Rewarded;
    return MaxSdkCallbacks::AppOpen;
}
MaxSdkCallbacks::AdViewEvents& ViewEventsOf(std::string_view format) {
    return format == "mrec" ? MaxSdkCallbacks::MRec : MaxSdkCallbacks::Banner;
}

// [SECTION] ad views

void LoadView(const std::string& format, const std::string& unit) {
    // Needs no check of the initialized flag, because only CreateView adds records and it makes
    // that check itself.
    auto it = S().views.find(Key(format, unit));
    if (it == S().views.end() || it->second.destroyed) return;
    ++it->second.loads;
    S().loads.emplace_back(format, unit);
    testads::AdBehaviour b = S().script.Next(format, unit);
    int load = it->second.loads;
    // The behaviour is captured by value, so editing the script while a load is pending does not
    // change that load's result.
    RealtimeTimer::Schedule(b.loadLatency, [format, unit, b, load] {
        auto v = S().views.find(Key(format, unit));
        // Only the newest load may report. If RefreshAdView runs while load 1 is pending, loads
        // becomes 2, so the first timer ends here and only the second raises an event.
        if (v == S().views.end() || v->second.destroyed || v->second.loads != load) return;
        // An empty ad unit fails even when the script says to fill.
        if (b.fill && !unit.empty()) {
            v->second.loaded = true;
            AdInfo info = Info(format, unit, b);
            ViewEventsOf(format).OnAdLoadedEvent.Invoke(unit, info);
            // A visible view's new ad is an impression.
            v = S().views.find(Key(format, unit));
            // The loaded handler may have hidden, destroyed or cleared the view, which is why the
            // record is looked up again before its visible flag is trusted.
            if (v != S().views.end() && v->second.visible) ViewEventsOf(format).OnAdRevenuePaidEvent.Invoke(unit, info);
        } else {
            ViewEventsOf(format).OnAdLoadFailedEvent.Invoke(unit, ErrorInfo{204, "No fill"});
        }
        // Failed loads are refreshed too, and hidden views as well, since visible is not checked.
        // The chain ends when the view is destroyed, a newer load takes over, or refreshSeconds is
        // zero or less.
        if (b.refreshSeconds > 0)
            RealtimeTimer::Schedule(b.refreshSeconds, [format, unit, load] {
                auto r = S().views.find(Key(format, unit));
                if (r != S().views.end() && !r->second.destroyed && r->second.loads == load) LoadView(format, unit);
            });
    });
}

void CreateView(const std::string& format, const std::string& unit, BannerPosition position, bool point, float x,
                float y) {
    if (!S().initialized) return;
    AdViewRecord r;
    r.adUnit = unit;
    r.format = format;
    r.created = true;
    r.position = position;
    r.customPoint = point;
    r.x = x;
    r.y = y;
    // Creating a unit again replaces its record, also after DestroyView: the view starts hidden
    // and unloaded, with default width and background, and its load count starts over.
    S().views[Key(format, unit)] = r;
    LoadView(format, unit);
}

void SetViewVisible(const std::string& format, const std::string& unit, bool visible) {
    auto it = S().views.find(Key(format, unit));
    if (it == S().views.end() || it->second.destroyed) return;
    // Only the change from hidden to visible counts as an impression. With an ad loaded, show,
    // show raises one revenue event, and show, hide, show raises two. If the ad is still loading,
    // LoadView raises the event when it arrives.
    bool wasVisible = it->second.visible;
    it->second.visible = visible;
    if (visible && !wasVisible && it->second.loaded) {
        testads::AdBehaviour b = S().script.Peek(format, unit);
        ViewEventsOf(format).OnAdRevenuePaidEvent.Invoke(unit, Info(format, unit, b));
    }
}

void DestroyView(const std::string& format, const std::string& unit) {
    auto it = S().views.find(Key(format, unit));
    if (it == S().views.end()) return;
    // The record is marked rather than erased, so pending timers find it destroyed and stop, and
    // AdView can still return it.
    it->second.destroyed = true;
    it->second.visible = false;
}

// [SECTION] full-screen ads

void LoadFullScreen(const std::string& format, const std::string& unit) {
    if (!S().initialized) return;
    FullScreenState& st = S().fullScreen[Key(format, unit)];
    // A repeated call raises no event and is not added to loads(); the load already under way
    // reports for both.
    if (st.loaded || st.loading) return;  // the SDK keeps one ad per unit
    st.loading = true;
    uint64_t serial = ++st.serial;
    S().loads.emplace_back(format, unit);
    testads::AdBehaviour b = S().script.Next(format, unit);
    RealtimeTimer::Schedule(b.loadLatency, [format, unit, b, serial] {
        FullScreenState& s = S().fullScreen[Key(format, unit)];
        if (s.serial != serial) return;
        // Both flags are settled before the events go out, so a failure handler can load again at
        // once and a loaded handler can show the ad.
        s.loading = false;
        if (b.fill && !unit.empty()) {
            s.loaded = true;
            // The counter is shared by the full-screen formats: if an interstitial takes 1, a
            // rewarded ad filled next takes 2.
            s.creative = "velkaro-creative-" + std::to_string(S().nextCreative++);
            EventsOf(format).OnAdLoadedEvent.Invoke(unit, Info(format, unit, b, s.creative));
        } else {
            EventsOf(format).OnAdLoadFailedEvent.Invoke(unit, ErrorInfo{204, "No fill"});
        }
    });
}

bool IsReady(const std::string& format, const std::string& unit) {
    if (!S().initialized) return false;
    auto it = S().fullScreen.find(Key(format, unit));
    return it != S().fullScreen.end() && it->second.loaded;
}

void CloseShowing() {
    if (!S().isShowing) return;
    // The record is copied and isShowing cleared first, because a handler raised below may show
    // the next ad, which overwrites S().showing.
    Showing sh = S().showing;
    S().isShowing = false;
    // After an early close by a test, this timer would otherwise still fire and close whichever ad
    // is showing by then.
    RealtimeTimer::Cancel(sh.closeTimer);
    // A successful cancel means the pause had not happened yet, so there is nothing to resume.
    if (!RealtimeTimer::Cancel(sh.pauseTimer)) Application::SetPaused(false);
    testads::AdBehaviour b = S().script.Peek(sh.format, sh.unit);
    AdInfo info = Info(sh.format, sh.unit, b, sh.creative);
    bool rewarded = sh.format == "rewarded";
    if (rewarded && b.reward == testads::RewardTiming::BeforeClose)
        MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.Invoke(sh.unit, Reward{}, info);
    EventsOf(sh.format).OnAdHiddenEvent.Invoke(sh.unit, info);
    // With AfterClose the reward arrives after the hidden event, rewardDelay seconds later, so
    // game code cannot take a hidden event without a reward as final.
    if (rewarded && b.reward == testads::RewardTiming::AfterClose)
        RealtimeTimer::Schedule(b.rewardDelay, [unit = sh.unit, info] {
            MaxSdkCallbacks::Rewarded.OnAdReceivedRewardEvent.Invoke(unit, Reward{}, info);
        });
}

void ShowFullScreen(const std::string& format, const std::string& unit) {
    if (!S().initialized) return;
    testads::AdBehaviour b = S().script.Peek(format, unit);
    FullScreenState& st = S().fullScreen[Key(format, unit)];
    AdInfo info = Info(format, unit, b, st.creative);
    // Refused when no ad is ready, another ad is on screen or the script says so. The failure is
    // raised from a timer, not inside the caller's show call.
    if (!st.loaded || S().isShowing || b.showFails) {
        st.loaded = false;  // a refused ad is used up
        RealtimeTimer::Schedule(0.0, [format, unit, info] {
            EventsOf(format).OnAdDisplayFailedEvent.Invoke(unit, ErrorInfo{-23, "Failed to display ad"}, info);
        });
        return;
    }
    // Showing uses up the ad, so the unit can load its next one while this one is still on screen.
    st.loaded = false;
    ++S().shows[format];
    S().isShowing = true;
    S().showing = Showing{format, unit, st.creative, 0, 0};
    // Leaving the game for the ad's own screen pauses the application at the next frame.
    S().showing.pauseTimer = RealtimeTimer::Schedule(0.0, [] { Application::SetPaused(true); });
    RealtimeTimer::Schedule(0.0, [format, unit, info] {
        EventsOf(format).OnAdDisplayedEvent.Invoke(unit, info);
        EventsOf(format).OnAdRevenuePaidEvent.Invoke(unit, info);
    });
    // With showSeconds at zero or less, no timer is set and the ad stays until CloseFullScreenAd
    // is called.
    if (b.showSeconds > 0) S().showing.closeTimer = RealtimeTimer::Schedule(b.showSeconds, [] { CloseShowing(); });
}
}  // namespace

void MaxSdk::SetTestDeviceAdvertisingIdentifiers(const std::vector<std::string>& ids) {
    S().testDevices = ids;
}
void MaxSdk::SetSdkKey(const std::string& key) {
    S().keySet = !key.empty();
}

void MaxSdk::InitializeSdk() {
    ++S().initializeCalls;
    S().script.LoadFile("test_ads_max.json");
    RealtimeTimer::Schedule(S().initLatency, [] {
        // Repeated InitializeSdk calls each schedule a timer, but only the first to fire raises
        // the event.
        if (S().initialized) return;
        // Set before the event so that its handlers can create views and load ads straight away.
        S().initialized = true;
        // The key is read when the timer fires: with a latency of 0.3 s, a key set 0.1 s after
        // InitializeSdk still reports success. Without a key the event reports failure, yet
        // IsInitialized returns true.
        MaxSdkCallbacks::OnSdkInitializedEvent.Invoke(SdkConfiguration{S().keySet});
    });
}
bool MaxSdk::IsInitialized() {
    return S().initialized;
}

void MaxSdk::CreateBanner(const std::string& adUnit, BannerPosition position) {
    CreateView("banner", adUnit, position, false, 0, 0);
}
void MaxSdk::SetBannerWidth(const std::string& adUnit, float width) {
    // Ignored for a unit without a record, so the width has to be set after CreateBanner.
    if (auto it = S().views.find(Key("banner", adUnit)); it != S().views.end()) it->second.width = width;
}
void MaxSdk::SetBannerBackgroundColor(const std::string& adUnit, Color color) {
    if (auto it = S().views.find(Key("banner", adUnit)); it != S().views.end()) it->second.background = color;
}
void MaxSdk::ShowBanner(const std::string& adUnit) {
    SetViewVisible("banner", adUnit, true);
}
void MaxSdk::HideBanner(const std::string& adUnit) {
    SetViewVisible("banner", adUnit, false);
}
void MaxSdk::DestroyBanner(const std::string& adUnit) {
    DestroyView("banner", adUnit);
}

void MaxSdk::CreateMRec(const std::string& adUnit, AdViewPosition position) {
    CreateView("mrec", adUnit, position, false, 0, 0);
}
void MaxSdk::CreateMRec(const std::string& adUnit, float x, float y) {
    // Centered only fills the field; customPoint tells this record from one created with Centered
    // as its position.
    CreateView("mrec", adUnit, BannerPosition::Centered, true, x, y);
}
void MaxSdk::ShowMRec(const std::string& adUnit) {
    SetViewVisible("mrec", adUnit, true);
}
void MaxSdk::HideMRec(const std::string& adUnit) {
    SetViewVisible("mrec", adUnit, false);
}
void MaxSdk::DestroyMRec(const std::string& adUnit) {
    DestroyView("mrec", adUnit);
}

void MaxSdk::LoadInterstitial(const std::string& adUnit) {
    LoadFullScreen("interstitial", adUnit);
}
bool MaxSdk::IsInterstitialReady(const std::string& adUnit) {
    return IsReady("interstitial", adUnit);
}
void MaxSdk::ShowInterstitial(const std::string& adUnit) {
    ShowFullScreen("interstitial", adUnit);
}
void MaxSdk::LoadRewardedAd(const std::string& adUnit) {
    LoadFullScreen("rewarded", adUnit);
}
bool MaxSdk::IsRewardedAdReady(const std::string& adUnit) {
    return IsReady("rewarded", adUnit);
}
void MaxSdk::ShowRewardedAd(const std::string& adUnit) {
    ShowFullScreen("rewarded", adUnit);
}
void MaxSdk::LoadAppOpenAd(const std::string& adUnit) {
    LoadFullScreen("appOpen", adUnit);
}
bool MaxSdk::IsAppOpenAdReady(const std::string& adUnit) {
    return IsReady("appOpen", adUnit);
}
void MaxSdk::ShowAppOpenAd(const std::string& adUnit) {
    ShowFullScreen("appOpen", adUnit);
}

float MaxSdkUtils::GetScreenDensity() {
    // A density set by a test wins; otherwise 160 dpi counts as 1.0, so a 320 dpi screen gives
    // 2.0.
    return S().density > 0 ? S().density : Screen::dpi() / 160.0f;
}

// [SECTION] test API

testads::TestAdScript& MaxSdkTesting::Script() {
    return S().script;
}
void MaxSdkTesting::SetInitializationLatency(double seconds) {
    S().initLatency = seconds;
}
bool MaxSdkTesting::sdkKeySet() {
    return S().keySet;
}
int MaxSdkTesting::initializeCalls() {
    return S().initializeCalls;
}
const std::vector<std::string>& MaxSdkTesting::testDevices() {
    return S().testDevices;
}
void MaxSdkTesting::SetScreenDensity(float density) {
    S().density = density;
}
const std::vector<std::pair<std::string, std::string>>& MaxSdkTesting::loads() {
    return S().loads;
}
// Includes ad view refreshes, but not calls turned away before a load began.
int MaxSdkTesting::LoadCount(std::string_view format) {
    return static_cast<int>(
        std::count_if(S().loads.begin(), S().loads.end(), [&](const auto& l) { return l.first == format; }));
}
// The pointer stays valid until the state is reset, and creating the unit again updates the record
// it points to.
const AdViewRecord* MaxSdkTesting::AdView(std::string_view format, std::string_view adUnit) {
    auto it = S().views.find(Key(format, adUnit));
    return it == S().views.end() ? nullptr : &it->second;
}
bool MaxSdkTesting::IsShowingFullScreenAd() {
    return S().isShowing;
}
std::string MaxSdkTesting::ShowingFormat() {
    return S().isShowing ? S().showing.format : std::string();
}
bool MaxSdkTesting::CloseFullScreenAd() {
    if (!S().isShowing) return false;
    CloseShowing();
    return true;
}
int MaxSdkTesting::ShowCount(std::string_view format) {
    auto it = S().shows.find(format);
    return it == S().shows.end() ? 0 : it->second;
}
// Does nothing for an unknown or destroyed view; otherwise it also outdates the pending load and
// refresh timers.
void MaxSdkTesting::RefreshAdView(std::string_view format, std::string_view adUnit) {
    LoadView(std::string(format), std::string(adUnit));
}
void MaxSdkTesting::RaiseRevenuePaid(const std::string& adUnit, const std::string& formatText, double revenue,
                                     const std::string& network) {
    AdInfo info;
    info.AdUnitIdentifier = adUnit;
    info.AdFormat = formatText;
    info.NetworkName = network;
    info.Revenue = revenue;
    // Only the event is raised, with no change to views or slots. Unrecognised texts go to the
    // Banner events, just as "BANNER" does.
    if (formatText == "MREC")
        MaxSdkCallbacks::MRec.OnAdRevenuePaidEvent.Invoke(adUnit, info);
    else if (formatText == "INTER")
        MaxSdkCallbacks::Interstitial.OnAdRevenuePaidEvent.Invoke(adUnit, info);
    else if (formatText == "REWARDED")
        MaxSdkCallbacks::Rewarded.OnAdRevenuePaidEvent.Invoke(adUnit, info);
    else if (formatText == "APPOPEN")
        MaxSdkCallbacks::AppOpen.OnAdRevenuePaidEvent.Invoke(adUnit, info);
    else
        MaxSdkCallbacks::Banner.OnAdRevenuePaidEvent.Invoke(adUnit, info);
}
void MaxSdkTesting::Reset() {
    S() = MaxState{};
    MaxSdkCallbacks::ClearAll();
}

}  // namespace sdk::applovin
