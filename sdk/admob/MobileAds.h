#pragma once
// Stand-in for the mobile-ads SDK of the AdMob network: start-up, ad requests, banner
// views and the three full-screen formats, with the events the game handles. The local
// implementation serves test ads scripted through MobileAdsTesting. Like the real SDK it
// raises its ad events on a thread of its own; MobileAdsEventExecutor runs work on the
// engine's main thread at the next frame.
//
// Create banner views with std::make_shared: a load result reaches a view through a
// weak handle, so a view that is gone simply never hears of it.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/platform/Application.h"

namespace sdk::testads {
struct AdBehaviour;
}

namespace sdk::admob {

class MobileAdsTesting;

struct AdError {
    int code = 0;
    std::string message;
    std::string GetMessage() const { return message; }
    std::string ToString() const;
};
using LoadAdError = AdError;

struct ResponseInfo {
    std::string responseId;
    std::string adapterClassName;
    // Never carries the ad unit.
    std::string ToString() const;
};

struct AdValue {
    enum class PrecisionType { Unknown = 0, Estimated = 1, PublisherProvided = 2, Precise = 3 };
    PrecisionType Precision = PrecisionType::Precise;
    long long Value = 0;  // millionths of the currency
    std::string CurrencyCode = "USD";
};

struct Reward {
    std::string Type = "reward";
    double Amount = 1.0;
};

class AdRequest {
public:
    // Network extras (key, value), such as the collapsible banner's placement.
    std::map<std::string, std::string> Extras;
};

struct AdSize {
    static constexpr int FullWidth = -1;
    int width = 320;
    int height = 50;
    bool adaptive = false;
    static AdSize Banner() { return {320, 50, false}; }
    static AdSize MediumRectangle() { return {300, 250, false}; }
    // An anchored adaptive banner for the current orientation; FullWidth for the screen's width.
    static AdSize GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(int width);
};

enum class AdPosition { Top = 0, Bottom = 1, TopLeft = 2, TopRight = 3, BottomLeft = 4, BottomRight = 5, Center = 6 };

struct RequestConfiguration {
    std::vector<std::string> TestDeviceIds;
};

struct InitializationStatus {
    bool ready = true;
};

class MobileAds {
public:
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    // The completion arrives on the main thread once the SDK has started.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
};

// Runs work on the engine's main thread at the next frame update.
class MobileAdsEventExecutor {
public:
    static void ExecuteInUpdate(std::function<void()> work);
};

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    BannerView(std::string adUnitId, AdSize size, AdPosition position);
    ~BannerView();

    Event<> OnBannerAdLoaded;
    Event<const LoadAdError&> OnBannerAdLoadFailed;
    Event<const AdValue&> OnAdPaid;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    const std::string& adUnitId() const { return _unit; }
    AdSize size() const { return _size; }
    AdPosition position() const { return _position; }
    bool isVisible() const { return _visible; }
    bool isLoaded() const { return _loaded; }
    bool isDestroyed() const { return _destroyed; }

private:
    void OnLoadResult(const testads::AdBehaviour& b, uint64_t load);
    void MaybeRaisePaid();
    std::string _unit;
    AdSize _size;
    AdPosition _position;
    AdRequest _lastRequest;
    long long _valueMicros = 0;
    std::string _currency = "USD";
    uint64_t _loadSerial = 0;
    bool _visible = true;  // a new view shows itself as soon as it has an ad
    bool _loaded = false;
    bool _destroyed = false;
    bool _impressionPaid = false;
};

// What the three full-screen formats share.
class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
public:
    virtual ~FullScreenAd() = default;

    Event<> OnAdFullScreenContentOpened;
    Event<> OnAdFullScreenContentClosed;
    Event<const AdError&> OnAdFullScreenContentFailed;
    Event<const AdValue&> OnAdPaid;

    // Loaded, not shown yet and not destroyed.
    bool CanShowAd() const;
    void Destroy();
    ResponseInfo GetResponseInfo() const { return _response; }
    const std::string& adUnitId() const { return _unit; }
    const std::string& format() const { return _format; }

protected:
    FullScreenAd(std::string format, std::string unit);
    void Present(std::function<void(const Reward&)> onReward);

private:
    friend class MobileAdsTesting;
    void Close();
    std::string _format;
    std::string _unit;
    ResponseInfo _response;
    std::function<void(const Reward&)> _onReward;
    uint64_t _closeTimer = 0;
    uint64_t _pauseTimer = 0;
    bool _shown = false;
    bool _destroyed = false;
};

using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<LoadAdError>&)>;

class InterstitialAd : public FullScreenAd {
public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<InterstitialAd>, const std::optional<LoadAdError>&)> callback);
    void Show();
    explicit InterstitialAd(std::string unit) : FullScreenAd("interstitial", std::move(unit)) {}
};

class RewardedAd : public FullScreenAd {
public:
    static void Load(const std::string& adUnitId, const AdRequest& request,
                     std::function<void(std::shared_ptr<RewardedAd>, const std::optional<LoadAdError>&)> callback);
    void Show(std::function<void(const Reward&)> onUserEarnedReward);
    explicit RewardedAd(std::string unit) : FullScreenAd("rewarded", std::move(unit)) {}
};

class AppOpenAd : public FullScreenAd {
public:
    static void Load(const std::string& adUnitId, ScreenOrientation orientation, const AdRequest& request,
                     std::function<void(std::shared_ptr<AppOpenAd>, const std::optional<LoadAdError>&)> callback);
    void Show();
    explicit AppOpenAd(std::string unit) : FullScreenAd("appOpen", std::move(unit)) {}
};

}  // namespace sdk::admob
