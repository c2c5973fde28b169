/*
 * Serves scripted ads: a load is logged, asks the script for its behaviour and schedules the
 * answer on a RealtimeTimer, and the answer reaches the game through SdkThread. Everything shares
 * one AdmobState, which the testing calls read and change. A banner view can load many times and
 * refresh itself, while a full-screen ad goes once through load, Present and Close, with one on
 * screen at a time. Presenting also schedules a pause of the application, which Close cancels or
 * lifts.
 */
#include "sdk/admob/MobileAds.h"

#include <algorithm>

#include "engine/core/MainThread.h"
#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"
#include "engine/time/Clock.h"
#include "engine/time/Time.h"
#include "sdk/admob/MobileAdsTesting.h"
#include "sdk/common/SdkThread.h"

namespace sdk::admob {

namespace {
struct AdmobState {
    testads::TestAdScript script;
    double initLatency = 0.2;
    bool initialized = false;
    int initializeCalls = 0;
    RequestConfiguration configuration;
    std::vector<LoadRecord> loads;
    // The transparent comparator lets ShowCount look up a string_view without building a string.
    std::map<std::string, int, std::less<>> shows;
    // Weak, so being on screen does not keep an ad alive; whoever shows an ad must hold it until
    // it closes.
    std::weak_ptr<FullScreenAd> showing;
    std::vector<std::weak_ptr<BannerView>> views;
    int destroyedViews = 0;
    uint64_t nextResponse = 1;
};
// Built on first use, so the state exists whichever static initialiser asks for it first.
AdmobState& S() {
    static AdmobState s;
    return s;
}
StaticReset resetAdmob([] { S() = AdmobState{}; });

// Runs before the outcome is known, so the log also holds loads that end without a fill.
void Record(std::string format, const std::string& unit, const AdRequest& request) {
    S().loads.push_back({std::move(format), unit, request.Extras, Time::clock().Now()});
}

ResponseInfo NewResponse() {
    return {"velkaro-response-" + std::to_string(S().nextResponse++), "VelkaroTestAdapter"};
}

// The ad object is made at request time and not when the answer is due. Its response id therefore
// follows request order, and a load that ends without a fill uses up an id too.
template <class Ad>
void LoadFullScreen(const std::string& format, const std::string& unit, const AdRequest& request,
                    std::function<void(std::shared_ptr<Ad>, const std::optional<LoadAdError>&)> callback) {
    Record(format, unit, request);
    testads::AdBehaviour b = S().script.Next(format, unit);
    auto ad = std::make_shared<Ad>(unit);
    // An empty unit gets no fill whatever the script says.
    bool fill = b.fill && !unit.empty();
    RealtimeTimer::Schedule(b.loadLatency, [ad, fill, callback = std::move(callback)] {
        // The inner lambda captures by reference, so it relies on RunAndWait finishing the work
        // before it returns.
        SdkThread::RunAndWait([&] {
            if (!callback) return;
            if (fill)
                callback(ad, std::nullopt);
            else
                callback(nullptr, LoadAdError{3, "No fill."});
        });
    });
}
}  // namespace

std::string AdError::ToString() const {
    return "Code: " + std::to_string(code) + ", Message: " + message;
}
std::string ResponseInfo::ToString() const {
    return "{ResponseId: " + responseId + ", Adapter: " + adapterClassName + "}";
}

AdSize AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width) {
    // Converts pixels to density-independent units, where 160 dpi is a scale of 1: a screen 1080
    // pixels wide at 480 dpi gives 1080 / 3 = 360.
    int w = width == FullWidth ? static_cast<int>(Screen::width() / (Screen::dpi() / 160.0f)) : width;
    // A sixth of the width, kept within 50 to 90: width 360 gives 60, 240 gives 40 and is raised
    // to 50, 600 gives 100 and is cut to 90.
    int h = std::clamp(w / 6, 50, 90);
    return {w, h, true};
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    S().configuration = configuration;
}

// The script file is read at once, but the SDK counts as initialized only after the latency in
// force at this call. A repeated call is counted, reads the file again and gets its own
// completion.
void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    ++S().initializeCalls;
    S().script.LoadFile("test_ads_admob.json");
    RealtimeTimer::Schedule(S().initLatency, [onComplete = std::move(onComplete)] {
        S().initialized = true;
        if (onComplete) onComplete(InitializationStatus{});
    });
}

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> work) {
    MainThread::Post(std::move(work));
}

// [SECTION] banner views

BannerView::BannerView(std::string adUnitId, AdSize size, AdPosition position)
    : _unit(std::move(adUnitId)), _size(size), _position(position) {}

BannerView::~BannerView() = default;

void BannerView::LoadAd(const AdRequest& request) {
    if (_destroyed) return;
    // A view is listed at its first load, because weak_from_this yields nothing inside a
    // constructor. Later loads, refreshes included, find it and add no second entry.
    if (S().views.end() == std::find_if(S().views.begin(), S().views.end(),
                                        [this](const std::weak_ptr<BannerView>& w) { return w.lock().get() == this; }))
        S().views.push_back(weak_from_this());
    _lastRequest = request;
    const char* format = (_size.width == 300 && _size.height == 250) ? "mrec" : "banner";
    Record(format, _unit, request);
    testads::AdBehaviour b = S().script.Next(format, _unit);
    // Numbers this request so that a late answer can be recognised: after two quick loads the
    // serial is 2, and the answer carrying 1 is dropped.
    uint64_t load = ++_loadSerial;
    std::weak_ptr<BannerView> self = weak_from_this();
    RealtimeTimer::Schedule(b.loadLatency, [self, b, load] {
        if (auto v = self.lock()) v->OnLoadResult(b, load);
    });
}

// Applies the answer to the newest request. A fill replaces the ad's value and makes a new
// impression payable; a missing fill leaves an earlier ad loaded and schedules no further refresh.
void BannerView::OnLoadResult(const testads::AdBehaviour& b, uint64_t load) {
    if (_destroyed || load != _loadSerial) return;
    if (b.fill && !_unit.empty()) {
        _loaded = true;
        _impressionPaid = false;
        _valueMicros = b.valueMicros;
        _currency = b.currency;
        SdkThread::RunAndWait([this] { OnBannerAdLoaded.Invoke(); });
        // The impression counts when the view is still on screen a frame later, after the
        // game has handled the load (and may have hidden the view).
        std::weak_ptr<BannerView> weak = weak_from_this();
        RealtimeTimer::Schedule(0.0, [weak] {
            if (auto v = weak.lock()) v->MaybeRaisePaid();
        });
        if (b.refreshSeconds > 0) {
            std::weak_ptr<BannerView> self = weak_from_this();
            // The refresh belongs to this load alone. If the game has called LoadAd since, the
            // serial differs and this timer does nothing, so two refresh chains cannot run side by
            // side.
            RealtimeTimer::Schedule(b.refreshSeconds, [self, load] {
                if (auto v = self.lock(); v && !v->_destroyed && v->_loadSerial == load) v->LoadAd(v->_lastRequest);
            });
        }
    } else {
        SdkThread::RunAndWait([this] { OnBannerAdLoadFailed.Invoke(LoadAdError{3, "No fill."}); });
    }
}

// Pays at most once per filled load, and only while the view is visible. Called a frame after the
// load and again from Show, so an ad that loaded while hidden is paid when it first appears.
void BannerView::MaybeRaisePaid() {
    if (!_loaded || !_visible || _impressionPaid || _destroyed) return;
    // Set before the event, so a handler that calls Show does not raise a second payment.
    _impressionPaid = true;
    AdValue v{AdValue::PrecisionType::Precise, _valueMicros, _currency};
    SdkThread::RunAndWait([this, v] { OnAdPaid.Invoke(v); });
}

void BannerView::Show() {
    if (_destroyed) return;
    _visible = true;
    MaybeRaisePaid();
}

void BannerView::Hide() {
    _visible = false;
}

// Counts once however often it is called. The flag also stops pending answers, refreshes and
// payments when their timers fire.
void BannerView::Destroy() {
    if (_destroyed) return;
    _destroyed = true;
    _visible = false;
    ++S().destroyedViews;
}

// [SECTION] full-screen ads

FullScreenAd::FullScreenAd(std::string format, std::string unit) : _format(std::move(format)), _unit(std::move(unit)) {
    _response = NewResponse();
}

bool FullScreenAd::CanShowAd() const {
    return !_shown && !_destroyed;
}

// Bars a later show; an ad already on screen stays there until Close.
void FullScreenAd::Destroy() {
    _destroyed = true;
}

void FullScreenAd::Present(std::function<void(const Reward&)> onReward) {
    // Another ad on screen refuses this one without marking it shown, so it can be tried again
    // later.
    if (!CanShowAd() || S().showing.lock()) {
        SdkThread::RunAndWait([this] {
            OnAdFullScreenContentFailed.Invoke(AdError{1, "The ad is not ready to be shown."});
        });
        return;
    }
    testads::AdBehaviour b = S().script.Peek(_format, _unit);
    if (b.showFails) {
        _shown = true;  // a refused ad cannot be shown again
        SdkThread::RunAndWait([this] { OnAdFullScreenContentFailed.Invoke(AdError{2, "The ad failed to present."}); });
        return;
    }
    _shown = true;
    _onReward = std::move(onReward);
    // shared_from_this needs an owning shared_ptr, so ads must be made with make_shared, as
    // LoadFullScreen does.
    S().showing = shared_from_this();
    ++S().shows[_format];
    // Leaving the game for the ad's own screen pauses the application at the next frame.
    _pauseTimer = RealtimeTimer::Schedule(0.0, [] { Application::SetPaused(true); });
    AdValue v{AdValue::PrecisionType::Precise, b.valueMicros, b.currency};
    SdkThread::RunAndWait([this, v] {
        OnAdFullScreenContentOpened.Invoke();
        OnAdPaid.Invoke(v);
    });
    // With showSeconds at 0 the ad has no timer and stays up until CloseFullScreenAd is called.
    if (b.showSeconds > 0) {
        std::weak_ptr<FullScreenAd> self = weak_from_this();
        _closeTimer = RealtimeTimer::Schedule(b.showSeconds, [self] {
            if (auto ad = self.lock()) ad->Close();
        });
    }
}

// Reached from the close timer or from the testing call; whichever comes second finds the ad no
// longer on screen and returns.
void FullScreenAd::Close() {
    if (S().showing.lock().get() != this) return;
    // Keeps the ad alive through the events below, whose handlers may drop the game's last
    // reference.
    auto keep = shared_from_this();
    // Cleared before the events, so a handler can present the next ad straight away.
    S().showing.reset();
    RealtimeTimer::Cancel(_closeTimer);
    if (RealtimeTimer::Cancel(_pauseTimer)) {
        // Closed before the pause was raised: the game never left.
    } else {
        Application::SetPaused(false);
    }
    testads::AdBehaviour b = S().script.Peek(_format, _unit);
    // A copy, so that a delayed reward does not depend on the ad still existing.
    auto onReward = _onReward;
    if (onReward && b.reward == testads::RewardTiming::BeforeClose) SdkThread::RunAndWait([&] { onReward(Reward{}); });
    SdkThread::RunAndWait([this] { OnAdFullScreenContentClosed.Invoke(); });
    // The late reward comes rewardDelay seconds after the closed event, whereas BeforeClose
    // delivers it ahead of that event. Any other timing gives none.
    if (onReward && b.reward == testads::RewardTiming::AfterClose)
        RealtimeTimer::Schedule(b.rewardDelay, [onReward] { SdkThread::RunAndWait([&] { onReward(Reward{}); }); });
}

void InterstitialAd::Load(
    const std::string& adUnitId, const AdRequest& request,
    std::function<void(std::shared_ptr<InterstitialAd>, const std::optional<LoadAdError>&)> callback) {
    LoadFullScreen<InterstitialAd>("interstitial", adUnitId, request, std::move(callback));
}
void InterstitialAd::Show() {
    Present(nullptr);
}

void RewardedAd::Load(const std::string& adUnitId, const AdRequest& request,
                      std::function<void(std::shared_ptr<RewardedAd>, const std::optional<LoadAdError>&)> callback) {
    LoadFullScreen<RewardedAd>("rewarded", adUnitId, request, std::move(callback));
}
void RewardedAd::Show(std::function<void(const Reward&)> onUserEarnedReward) {
    // A missing callback becomes one that does nothing, so Close takes the same reward path for
    // every rewarded ad.
    Present(onUserEarnedReward ? std::move(onUserEarnedReward) : [](const Reward&) {});
}

void AppOpenAd::Load(const std::string& adUnitId, ScreenOrientation, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<LoadAdError>&)> callback) {
    LoadFullScreen<AppOpenAd>("appOpen", adUnitId, request, std::move(callback));
}
void AppOpenAd::Show() {
    Present(nullptr);
}

// [SECTION] test API

testads::TestAdScript& MobileAdsTesting::Script() {
    return S().script;
}
void MobileAdsTesting::SetInitializationLatency(double seconds) {
    S().initLatency = seconds;
}
bool MobileAdsTesting::initialized() {
    return S().initialized;
}
int MobileAdsTesting::initializeCalls() {
    return S().initializeCalls;
}
const RequestConfiguration& MobileAdsTesting::requestConfiguration() {
    return S().configuration;
}
const std::vector<LoadRecord>& MobileAdsTesting::loads() {
    return S().loads;
}

int MobileAdsTesting::LoadCount(std::string_view format) {
    return static_cast<int>(
        std::count_if(S().loads.begin(), S().loads.end(), [&](const LoadRecord& r) { return r.format == format; }));
}

std::vector<std::string> MobileAdsTesting::LoadedUnits(std::string_view format) {
    std::vector<std::string> out;
    for (const auto& r : S().loads)
        if (r.format == format) out.push_back(r.adUnitId);
    return out;
}

bool MobileAdsTesting::IsShowingFullScreenAd() {
    return static_cast<bool>(S().showing.lock());
}
std::string MobileAdsTesting::ShowingFormat() {
    auto ad = S().showing.lock();
    return ad ? ad->format() : std::string();
}

bool MobileAdsTesting::CloseFullScreenAd() {
    auto ad = S().showing.lock();
    if (!ad) return false;
    ad->Close();
    return true;
}

// Counts ads that opened; refused or failed presentations are not included.
int MobileAdsTesting::ShowCount(std::string_view format) {
    auto it = S().shows.find(format);
    return it == S().shows.end() ? 0 : it->second;
}

// Skips entries whose view is gone or destroyed; they stay in the underlying list.
std::vector<std::shared_ptr<BannerView>> MobileAdsTesting::BannerViews() {
    std::vector<std::shared_ptr<BannerView>> out;
    for (const auto& w : S().views)
        if (auto v = w.lock(); v && !v->isDestroyed()) out.push_back(v);
    return out;
}
int MobileAdsTesting::destroyedBannerViews() {
    return S().destroyedViews;
}

void MobileAdsTesting::Reset() {
    S() = AdmobState{};
}

}  // namespace sdk::admob
