/*
 * Turns a settings asset into an AdsSetting and can point every network choice at one network.
 * FromAsset reads field by field: a missing scalar or enum field keeps the default of the struct,
 * while an enum name that is not in its table stops the whole load. LoadFile is the outer layer
 * that turns such a stop into a log entry and a null pointer, so its callers must check for null
 * before use.
 */
#include "monetization/AdsManagement/AdsSetting.h"

#include <array>
#include <utility>

#include "engine/data/AssetReader.h"
#include "engine/log/Debug.h"

namespace VantrelMonetization::AdsManagement {

namespace {
// Looks a name up in a table and returns the matching value. The fallback serves only a missing
// field; a present but misspelt one fails, and because the comparison is exact, "admob" does not
// match "Admob".
template <class E, size_t N>
E EnumField(const AssetNode& node, std::string_view field, const std::array<std::pair<const char*, E>, N>& names,
            E fallback) {
    if (!node.Has(field)) return fallback;
    AssetNode f = node[field];
    std::string name = f.AsString();
    for (const auto& [n, v] : names)
        if (name == n) return v;
    // Fail does not come back, which is why no return follows it.
    f.Fail("unknown value \"" + name + "\"");
}

std::vector<std::string> ListField(const AssetNode& node, std::string_view field) {
    std::vector<std::string> out;
    // A missing field and an empty list give the same empty result, so a caller that must tell
    // them apart checks Has first.
    if (!node.Has(field)) return out;
    AssetNode list = node[field];
    // A single text in place of a list is refused, not taken as a list of one.
    if (!list.IsArray()) list.Fail("expected a list of texts");
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(list.At(i).AsString());
    return out;
}

// The texts in these tables are the spelling the asset must use; renaming one makes existing
// assets fail to load. The order of the entries does not matter.
constexpr std::array<std::pair<const char*, AdSdkType>, 2> kNetworks = {
    {{"Applovin", AdSdkType::Applovin}, {"Admob", AdSdkType::Admob}}};
constexpr std::array<std::pair<const char*, BannerWidth>, 2> kWidths = {
    {{"Full", BannerWidth::Full}, {"Half", BannerWidth::Half}}};
using sdk::admob::AdPosition;
// The two networks name their positions differently: AdMob takes "Bottom" and "Center", where the
// MAX table below wants "BottomCenter" and "Centered". A name from the wrong table is an unknown
// value.
constexpr std::array<std::pair<const char*, AdPosition>, 7> kAdmobPositions = {
    {{"Top", AdPosition::Top},
     {"Bottom", AdPosition::Bottom},
     {"TopLeft", AdPosition::TopLeft},
     {"TopRight", AdPosition::TopRight},
     {"BottomLeft", AdPosition::BottomLeft},
     {"BottomRight", AdPosition::BottomRight},
     {"Center", AdPosition::Center}}};
using sdk::applovin::BannerPosition;
constexpr std::array<std::pair<const char*, BannerPosition>, 9> kMaxPositions = {
    {{"TopLeft", BannerPosition::TopLeft},
     {"TopCenter", BannerPosition::TopCenter},
     {"TopRight", BannerPosition::TopRight},
     {"Centered", BannerPosition::Centered},
     {"CenterLeft", BannerPosition::CenterLeft},
     {"CenterRight", BannerPosition::CenterRight},
     {"BottomLeft", BannerPosition::BottomLeft},
     {"BottomCenter", BannerPosition::BottomCenter},
     {"BottomRight", BannerPosition::BottomRight}}};
using sdk::ump::DebugGeography;
constexpr std::array<std::pair<const char*, DebugGeography>, 3> kGeographies = {
    {{"Disabled", DebugGeography::Disabled}, {"EEA", DebugGeography::EEA}, {"NotEEA", DebugGeography::NotEEA}}};

// Checks only the form, not whether the key works: a key of 85 characters or one with a trailing
// space fails. The ranges are spelt out so the result does not depend on the locale.
bool IsSdkKeyShaped(const std::string& key) {
    if (key.size() != 86) return false;
    for (char c : key)
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
            return false;
    return true;
}
}  // namespace

// Leaves useAdmobCollapsableBanner alone, and that flag keeps the banner on AdMob whatever
// bannerAdSdkType says. The backup ad units and all other settings stay as they are too.
void AdsSetting::OverrideAllPrioritiesTo(AdSdkType network) {
    bannerAdSdkType = network;
    mrecAdSdkType = network;
    interstitialAdPriority = network;
    rewardedAdPriority = network;
    appOpenSdkType = network;
}

AdsSetting AdsSetting::FromAsset(const AssetNode& n) {
    // Starts from the struct's defaults, and most reads below pass the current value as the
    // fallback, so a default is written down in one place only.
    AdsSetting s;
    // The lists have no such fallback: a missing one ends up empty.
    s.bannerIds = ListField(n, "bannerIds");
    s.mrecIds = ListField(n, "mrecIds");
    s.interstitialIds = ListField(n, "interstitialIds");
    s.rewardedIds = ListField(n, "rewardedIds");
    s.appOpenIds = ListField(n, "appOpenIds");
    s.maxSDKKey = n.StringOr("maxSDKKey", s.maxSDKKey);
    s.maxBanner = n.StringOr("maxBanner", s.maxBanner);
    s.maxInterstitial = n.StringOr("maxInterstitial", s.maxInterstitial);
    s.maxRewarded = n.StringOr("maxRewarded", s.maxRewarded);
    s.maxAppOpen = n.StringOr("maxAppOpen", s.maxAppOpen);
    s.maxMrecId = n.StringOr("maxMrecId", s.maxMrecId);
    s.maxTestGoogleAdvIds = ListField(n, "maxTestGoogleAdvIds");
    s.admobBannerSize = EnumField(n, "admobBannerSize", kWidths, s.admobBannerSize);
    s.admobBannerPos = EnumField(n, "admobBannerPos", kAdmobPositions, s.admobBannerPos);
    s.admobMrecPos = EnumField(n, "admobMrecPos", kAdmobPositions, s.admobMrecPos);
    s.applovinBannerPos = EnumField(n, "applovinBannerPos", kMaxPositions, s.applovinBannerPos);
    s.applovinMrecPos = EnumField(n, "applovinMrecPos", kMaxPositions, s.applovinMrecPos);
    s.useCustomApplovinMrecPos = n.BoolOr("useCustomApplovinMrecPos", s.useCustomApplovinMrecPos);
    s.screenRectPointX = n.FloatOr("screenRectPointX", s.screenRectPointX);
    s.screenRectPointY = n.FloatOr("screenRectPointY", s.screenRectPointY);
    s.debugLogs = n.BoolOr("debugLogs", s.debugLogs);
    s.showDebugOnToast = n.BoolOr("showDebugOnToast", s.showDebugOnToast);
    // Taken as written, with no range check; the controller raises a value below 20 when it wakes.
    s.interstitialGap = n.IntOr("interstitialGap", s.interstitialGap);
    s.showMediationOn2Gb = n.BoolOr("showMediationOn2Gb", s.showMediationOn2Gb);
    s.autoplayInterstitial = n.BoolOr("autoplayInterstitial", s.autoplayInterstitial);
    s.showAppOpenOnLoad = n.BoolOr("showAppOpenOnLoad", s.showAppOpenOnLoad);
    s.showBannerOnLoad = n.BoolOr("showBannerOnLoad", s.showBannerOnLoad);
    s.testAds = n.BoolOr("testAds", s.testAds);
    s.blockInterstitials = n.BoolOr("blockInterstitials", s.blockInterstitials);
    s.blockBanner = n.BoolOr("blockBanner", s.blockBanner);
    // These network choices are starting values: the controller may move them all to AdMob on a
    // device with little memory.
    s.bannerAdSdkType = EnumField(n, "bannerAdSdkType", kNetworks, s.bannerAdSdkType);
    s.useAdmobCollapsableBanner = n.BoolOr("useAdmobCollapsableBanner", s.useAdmobCollapsableBanner);
    s.mrecAdSdkType = EnumField(n, "mrecAdSdkType", kNetworks, s.mrecAdSdkType);
    s.interstitialAdPriority = EnumField(n, "interstitialAdPriority", kNetworks, s.interstitialAdPriority);
    s.rewardedAdPriority = EnumField(n, "rewardedAdPriority", kNetworks, s.rewardedAdPriority);
    s.appOpenSdkType = EnumField(n, "appOpenSdkType", kNetworks, s.appOpenSdkType);
    // Has is needed because a missing list reads as empty and would wipe the default with 0. A
    // list that is present but empty, or holds just "None", does set 0.
    if (n.Has("paidEventsSDKs")) {
        int bits = 0;
        // Names add up as bits, so their order is irrelevant and a repeated name changes nothing.
        for (const std::string& name : ListField(n, "paidEventsSDKs")) {
            if (name == "Firebase")
                bits |= static_cast<int>(PaidEventsSDKs::Firebase);
            else if (name == "Adjust")
                bits |= static_cast<int>(PaidEventsSDKs::Adjust);
            else if (name != "None")
                n["paidEventsSDKs"].Fail("unknown value \"" + name + "\"");
        }
        s.paidEventsSDKs = static_cast<PaidEventsSDKs>(bits);
    }
    s.showConsentMsg = n.BoolOr("showConsentMsg", s.showConsentMsg);
    s.tagForUnderAgeOfConsent = n.BoolOr("tagForUnderAgeOfConsent", s.tagForUnderAgeOfConsent);
    s.debugGeography = EnumField(n, "debugGeography", kGeographies, s.debugGeography);
    // Works like the list above: "ByteBrew" with "GoogleAnalytics" gives 1 | 2 = 3, and a missing
    // field keeps the default. The bits are plain numbers here, so they must agree with the values
    // of EventsTrackerSDKType.
    if (n.Has("eventsSdkType")) {
        int bits = 0;
        for (const std::string& name : ListField(n, "eventsSdkType")) {
            if (name == "ByteBrew")
                bits |= 1;
            else if (name == "GoogleAnalytics")
                bits |= 2;
            else if (name != "None")
                n["eventsSdkType"].Fail("unknown value \"" + name + "\"");
        }
        s.eventsSdkType = static_cast<EventsTracking::EventsTrackerSDKType>(bits);
    }
    s.showLogsOnEditor = n.BoolOr("showLogsOnEditor", s.showLogsOnEditor);
    s.showLogsOnDevice = n.BoolOr("showLogsOnDevice", s.showLogsOnDevice);
    s.showLogsOnAndroidToast = n.BoolOr("showLogsOnAndroidToast", s.showLogsOnAndroidToast);
    // These five texts are handed to the events tracker by the controller's Awake, as the names of
    // the preferences it reads.
    s.userCashPref = n.StringOr("userCashPref", s.userCashPref);
    s.soundSettingsPref = n.StringOr("soundSettingsPref", s.soundSettingsPref);
    s.musicSettingPref = n.StringOr("musicSettingPref", s.musicSettingPref);
    s.hapticSettingPref = n.StringOr("hapticSettingPref", s.hapticSettingPref);
    s.userLevPref = n.StringOr("userLevPref", s.userLevPref);
    s.adLoadingIcon = n.StringOr("adLoadingIcon", s.adLoadingIcon);
    // The key itself is never written to the log, only that it is malformed.
    if (!s.maxSDKKey.empty() && !IsSdkKeyShaped(s.maxSDKKey))
        Debug::LogWarning(n.file() + ": maxSDKKey: expected 86 letters, digits, '-' or '_'");
    // A malformed key only causes the warning; the settings are still returned with that key in
    // them. An empty key is accepted without a warning.
    return s;
}

// No exception derived from std::exception leaves this function; each becomes one error in the log
// and a null result, never a half-filled object.
std::shared_ptr<AdsSetting> AdsSetting::LoadFile(const std::string& path) {
    try {
        return std::make_shared<AdsSetting>(FromAsset(AssetNode::LoadFile(path)));
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return nullptr;
    } catch (const std::exception& e) {
        Debug::LogError(path + ": cannot be loaded (" + e.what() + ")");
        return nullptr;
    }
}

}  // namespace VantrelMonetization::AdsManagement
