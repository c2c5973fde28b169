// The AdMob adapter's banner views: the banner, the collapsible banner and the MREC.

#include <random>

#include "engine/core/StringFormat.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/VT_Extensions.h"

namespace VantrelMonetization::AdsManagement {

using namespace sdk::admob;
using V = VT_Extensions;

namespace {
// A collapsible request's id only has to be new; it is not game state, so it does not
// draw from the game's seeded generator.
std::string NewGuid() {
    // Seeded once, at the first call; later calls continue the same sequence.
    static std::mt19937_64 gen{std::random_device{}()};
    uint64_t a = gen(), b = gen();
    // Follows the version 4 UUID layout: the literal 4 opens the third group, and 0x8000 combined
    // with at most 0x3FFF keeps the fourth between 8000 and BFFF.
    return text::Format("{0:X8}-{1:X4}-4{2:X3}-{3:X4}-{4:X12}", static_cast<uint32_t>(a >> 32),
                        static_cast<uint32_t>((a >> 16) & 0xFFFF), static_cast<uint32_t>(a & 0xFFF),
                        static_cast<uint32_t>(0x8000 | ((b >> 48) & 0x3FFF)), b & 0xFFFFFFFFFFFFull);
}
}  // namespace

AdSize AdNetworkAdmob::BannerSize() const {
    const AdsSetting* s = Settings();
    // Only the width is chosen here, 320 for Half and the full width otherwise, also when there
    // are no settings. The adaptive size call derives the height from it.
    int width = s && s->admobBannerSize == BannerWidth::Half ? 320 : AdSize::FullWidth;
    return AdSize::GetCurrentOrientationAnchoredAdaptiveBannerAdSizeWithWidth(width);
}

// Takes this adapter's handlers off before destroying the view, so a replaced view can no longer
// report into the state of its successor. The pointer ends up null, which ShowBanner and ShowMrec
// read as "request one first".
void AdNetworkAdmob::ReleaseView(std::shared_ptr<BannerView>& view) {
    if (!view) return;
    view->OnBannerAdLoaded.RemoveAll(this);
    view->OnBannerAdLoadFailed.RemoveAll(this);
    view->OnAdPaid.RemoveAll(this);
    view->Destroy();
    view.reset();
}

// [SECTION] banner

void AdNetworkAdmob::RequestBanner() {
    if (_bannerLoading) return;
    const AdsSetting* s = Settings();
    if (!s) return;
    auto unit = UnitFor(AdType::Banner, s->bannerIds, _bannerIndex);
    if (!unit) return;
    V::LogDebug(text::Format("Admob: Creating Banner, index: {0}", _bannerIndex));
    // Recorded before the load, so that the paid handler can report revenue against the unit that
    // was actually requested.
    _bannerImp = AdmobImpressionData(*unit, AdType::Banner);
    ReleaseView(_bannerView);
    _bannerView = std::make_shared<BannerView>(*unit, BannerSize(), s->admobBannerPos);
    // The handlers only post; the state changes run later in the update, and not at all if the
    // adapter is gone by then.
    _bannerView->OnBannerAdLoaded.Add(this, "loaded", [this] { Post([](AdNetworkAdmob& a) { a.OnBannerLoaded(); }); });
    _bannerView->OnBannerAdLoadFailed.Add(
        this, "failed", [this](const LoadAdError&) { Post([](AdNetworkAdmob& a) { a.OnBannerLoadFailed(); }); });
    _bannerView->OnAdPaid.Add(this, "paid", [this](const AdValue& v) {
        Post([v](AdNetworkAdmob& a) { a.ReportRevenue_AdmobBanner(v, a._bannerImp); });
    });
    // Set before LoadAd, so that a second request made while this one is running returns at the
    // top instead of replacing the view.
    _bannerLoading = true;
    _bannerView->LoadAd(NewAdRequest());
}

void AdNetworkAdmob::OnBannerLoaded() {
    _bannerLoading = false;
    V::LogDebug("admob: Banner Ad Loaded");
    // A banner that finishes loading while none is wanted on screen is kept but hidden, ready for
    // a later ShowBanner.
    if (_bannerView && !AdsManager::BannerIsVisible) _bannerView->Hide();
    CheckOnBannerLoadActions();
}

// Walks down the list of units. With three ids, failures move the index 0, 1, 2 and request again
// each time; the third failure gives 3, which ends the walk, drops the view and goes back to 0
// without another request. The loading flag has to be cleared first, or RequestBanner would return
// at once.
void AdNetworkAdmob::OnBannerLoadFailed() {
    _bannerLoading = false;
    const AdsSetting* s = Settings();
    ++_bannerIndex;
    if (s && _bannerIndex < static_cast<int>(s->bannerIds.size())) {
        RequestBanner();
        return;
    }
    ReleaseView(_bannerView);
    _bannerIndex = 0;
    _bannerStatus = false;
}

void AdNetworkAdmob::CheckOnBannerLoadActions() {
    const AdsSetting* s = Settings();
    if (!s) return;
    // The manager is told only if AdMob is the network that serves banners, or the collapsible
    // banner is in use.
    if (s->bannerAdSdkType == AdSdkType::Admob || s->useAdmobCollapsableBanner)
        if (AdsManager* m = AdsManager::Instance.Get()) m->CheckShowBannerOnLoad();
}

void AdNetworkAdmob::ShowBanner() {
    V::LogDebug("Admob: Show Banner Called");
    if (!isInitialized) {
        V::LogDebug("Admob: Not Initialized");
        return;
    }
    // With a banner already up there is nothing to do; HideBanner, the destroy methods and a load
    // that runs out of units clear this flag again.
    if (_bannerStatus) return;
    const AdsSetting* s = Settings();
    if (s && s->useAdmobCollapsableBanner) {
        RequestCollapsableBanner();
    } else if (!_bannerView) {
        // Only starts the load and leaves _bannerStatus false, so a later call can still get
        // through and show the view.
        RequestBanner();
    } else {
        V::LogDebug("Admob: Showing Banner");
        // If the view is still loading, the visible flag set here is what stops OnBannerLoaded
        // from hiding it on arrival.
        _bannerStatus = true;
        AdsManager::BannerIsVisible = true;
        _bannerView->Show();
    }
}

// Hiding or destroying a view that is not there still leaves the flags as the caller expects.
void AdNetworkAdmob::HideBanner() {
    if (_bannerView) _bannerView->Hide();
    AdsManager::BannerIsVisible = false;
    _bannerStatus = false;
}

void AdNetworkAdmob::DestroyBanner() {
    ReleaseView(_bannerView);
    _bannerLoading = false;
    // The next request starts again from the first unit.
    _bannerIndex = 0;
    _bannerStatus = false;
}

// [SECTION] collapsible banner

void AdNetworkAdmob::RequestCollapsableBanner() {
    if (_collapsableLoading) return;
    const AdsSetting* s = Settings();
    if (!s) return;
    auto unit = UnitFor(AdType::Banner, s->bannerIds, _bannerIndex);
    if (!unit) return;
    V::LogDebug("RequestCollapsableBanner");
    // Held apart from _bannerImp, so each view's revenue is reported with its own impression data.
    _collapsableBannerImp = AdmobImpressionData(*unit, AdType::Banner);
    ReleaseView(_collapsableBannerView);
    _collapsableBannerView = std::make_shared<BannerView>(*unit, BannerSize(), AdPosition::Bottom);
    _collapsableBannerView->OnBannerAdLoaded.Add(this, "loaded",
                                                 [this] { Post([](AdNetworkAdmob& a) { a.OnCollapsableLoaded(); }); });
    _collapsableBannerView->OnBannerAdLoadFailed.Add(
        this, "failed", [this](const LoadAdError&) { Post([](AdNetworkAdmob& a) { a.OnCollapsableLoadFailed(); }); });
    _collapsableBannerView->OnAdPaid.Add(this, "paid", [this](const AdValue& v) {
        Post([v](AdNetworkAdmob& a) { a.ReportRevenue_Admob(v, a._collapsableBannerImp); });
    });
    AdRequest request = NewAdRequest();
    // These extras turn an ordinary banner request into a collapsible one; "bottom" matches the
    // position given to the view above.
    request.Extras["collapsible"] = "bottom";
    request.Extras["collapsible_request_id"] = NewGuid();
    V::LogDebug("collapsible=>");
    _collapsableLoading = true;
    _collapsableBannerView->LoadAd(request);
}

void AdNetworkAdmob::OnCollapsableLoaded() {
    _collapsableLoading = false;
    V::LogDebug("admob: CollapsBanner Ad Loaded");
    // The view is never hidden after loading, so a finished load counts as shown and the flags are
    // set here rather than in ShowBanner.
    _bannerStatus = true;
    AdsManager::BannerIsVisible = true;
}

void AdNetworkAdmob::OnCollapsableLoadFailed() {
    _collapsableLoading = false;
    const AdsSetting* s = Settings();
    // The index is shared with the plain banner, since both draw on bannerIds; the walk through
    // the units works as in OnBannerLoadFailed.
    ++_bannerIndex;
    if (s && _bannerIndex < static_cast<int>(s->bannerIds.size())) {
        RequestCollapsableBanner();
        return;
    }
    ReleaseView(_collapsableBannerView);
    _bannerIndex = 0;
    _bannerStatus = false;
}

void AdNetworkAdmob::DestroyCollapibleBanner() {
    ReleaseView(_collapsableBannerView);
    _collapsableLoading = false;
    _bannerIndex = 0;
    _bannerStatus = false;
}

// [SECTION] MREC

void AdNetworkAdmob::RequestMrec() {
    if (_mrecLoading) return;
    const AdsSetting* s = Settings();
    if (!s) return;
    auto unit = UnitFor(AdType::Mrec, s->mrecIds, _mrecIndex);
    if (!unit) return;
    // Set together with the view, so the paid handler below names the unit this view was created
    // for.
    _mrecImp = AdmobImpressionData(*unit, AdType::Mrec);
    ReleaseView(_mrecView);
    _mrecView = std::make_shared<BannerView>(*unit, AdSize::MediumRectangle(), s->admobMrecPos);
    // Only to know the load has ended; the MREC shows at the next ShowMrec.
    _mrecView->OnBannerAdLoaded.Add(this, "loaded",
                                    [this] { Post([](AdNetworkAdmob& a) { a._mrecLoading = false; }); });
    _mrecView->OnBannerAdLoadFailed.Add(
        this, "failed", [this](const LoadAdError&) { Post([](AdNetworkAdmob& a) { a.OnMrecLoadFailed(); }); });
    _mrecView->OnAdPaid.Add(this, "paid", [this](const AdValue& v) {
        Post([v](AdNetworkAdmob& a) { a.ReportRevenue_Admob(v, a._mrecImp); });
    });
    _mrecLoading = true;
    _mrecView->LoadAd(NewAdRequest());
    // Keeps the view off the screen when the load completes; ShowMrec is what makes it visible.
    _mrecView->Hide();
}

void AdNetworkAdmob::OnMrecLoadFailed() {
    _mrecLoading = false;
    const AdsSetting* s = Settings();
    ++_mrecIndex;
    if (s && _mrecIndex < static_cast<int>(s->mrecIds.size())) {
        RequestMrec();
        return;
    }
    // Out of units: besides dropping the view this resets the index, so the next ShowMrec finds no
    // view and starts from the first unit.
    DestroyMrec();
}

void AdNetworkAdmob::ShowMrec() {
    if (!isInitialized || _mrecStatus) return;
    if (!_mrecView) {
        RequestMrec();
        return;
    }
    // The other banners go first and the MREC flags are set afterwards, so the flags end up true
    // whatever that call does to them.
    if (AdsManager* m = AdsManager::Instance.Get()) m->HideAllBanners(true, false);
    _mrecStatus = true;
    AdsManager::MrecIsVisible = true;
    _mrecView->Show();
}

void AdNetworkAdmob::HideMrec() {
    if (_mrecView) _mrecView->Hide();
    // The flags are cleared but the view is kept, so the next ShowMrec can show it without a new
    // load.
    AdsManager::MrecIsVisible = false;
    _mrecStatus = false;
}

void AdNetworkAdmob::DestroyMrec() {
    ReleaseView(_mrecView);
    _mrecLoading = false;
    _mrecStatus = false;
    _mrecIndex = 0;
}

}  // namespace VantrelMonetization::AdsManagement
