/*
 * Static helpers that hold no state of their own: they read the platform, the stored preferences
 * and the live AdsManager's settings, and pass toasts and consent on to the SDKs. The header's
 * LogDebug and LogError templates turn their argument into text first and then end in the two text
 * loggers here, which fall silent when there is no manager or no settings.
 */
#include "monetization/VT_Extensions.h"

#include <cctype>
#include <cmath>

#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "sdk/adjust/Adjust.h"
#include "sdk/admob/SampleAdUnits.h"
#include "sdk/android/AndroidBridge.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization {

namespace {
// Looked up anew on each call, so logging follows the manager as it comes and goes; null without a
// manager or without settings.
const AdsManagement::AdsSetting* Settings() {
    AdsManagement::AdsManager* m = AdsManagement::AdsManager::Instance.Get();
    return m ? m->adsSettings.get() : nullptr;
}
}  // namespace

bool VT_Extensions::InternetAvailable() {
    return Application::internetReachability() != NetworkReachability::NotReachable;
}

bool VT_Extensions::ShowAppOpenAfterwards() {
    // The key's presence is what counts, not its value. The first call stores it and still answers
    // false, so asking twice in the first session already gives true.
    if (PlayerPrefs::HasKey("ShowAppOpenAfterwards")) return true;
    PlayerPrefs::SetInt("ShowAppOpenAfterwards", 1);
    return false;
}

std::optional<std::string> VT_Extensions::GetAdmobTestID(AdType type) {
    namespace units = sdk::admob::SampleAdUnits;
    switch (type) {
        // Both formats share the banner unit.
        case AdType::Banner:
        case AdType::Mrec:
            return units::Banner;
        case AdType::Interstitial:
            return units::Interstitial;
        case AdType::Rewarded:
            return units::Rewarded;
        case AdType::AppOpen:
            return units::AppOpen;
        case AdType::NativeAd:
            return units::NativeAd;
        default:
            return std::nullopt;
    }
}

bool VT_Extensions::EditorBuild() {
    return Application::isEditor();
}
bool VT_Extensions::IOSPlatform() {
    return Application::platform() == RuntimePlatform::IPhonePlayer;
}
bool VT_Extensions::AndroidPlatform() {
    return Application::platform() == RuntimePlatform::Android;
}
bool VT_Extensions::NotEditor() {
    return !Application::isEditor();
}

void VT_Extensions::LogDebugText(const std::string& line) {
    const auto* s = Settings();
    if (!s || !s->debugLogs) return;
    Debug::Log(line);
    // Reached only with debugLogs on, so showDebugOnToast has no effect by itself.
    if (s->showDebugOnToast) ShowAndroidToast(line);
}

void VT_Extensions::LogErrorText(const std::string& line) {
    const auto* s = Settings();
    if (!s || !s->debugLogs) return;
    Debug::LogError(line);
}

void VT_Extensions::ShowAndroidToast(const std::string& message, bool) {
    sdk::android::AndroidBridge::ShowToast(message, 0);
}

float VT_Extensions::RamSize() {
    float mb = static_cast<float>(SystemInfo::systemMemorySize());
    // Dividing by 102.4 counts tenths of a gigabyte, which are rounded up before scaling back:
    // 3800 MB gives 37.1 tenths, then 38, then 3.8.
    return std::ceil(mb / 102.4f) / 10.0f;
}

std::string VT_Extensions::FirstLetterSmall(std::string_view s) {
    std::string out(s);
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF, which a plain char above 127 can be.
    if (!out.empty()) out[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(out[0])));
    return out;
}

std::string VT_Extensions::FirstLetterCapital(std::string_view s) {
    std::string out(s);
    if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
    return out;
}

std::string VT_Extensions::DictionaryToString(const EventsTracking::EventDictionary& dictionary) {
    std::string out = "{";
    for (const auto& [key, value] : dictionary)
        out += key + " : " + EventsTracking::ValueText(value) + ", ";
    // Takes off the separator left by the last entry. Texts 1 and 2 under keys a and b give {a :
    // 1, b : 2}; an empty dictionary gives {}, as the opening brace stops the loop.
    while (!out.empty() && (out.back() == ',' || out.back() == ' '))
        out.pop_back();
    return out + "}";
}

void VT_Extensions::SendFirebaseConsentDetail(char consent) {
    using namespace sdk::firebase;
    // Only the character '1' grants; everything else counts as denied, for analytics and ad
    // storage alike.
    ConsentStatus status = consent == '1' ? ConsentStatus::Granted : ConsentStatus::Denied;
    FirebaseAnalytics::SetConsent({{ConsentType::AnalyticsStorage, status}, {ConsentType::AdStorage, status}});
}

void VT_Extensions::UpdateAdjustConsentOptions(const std::string& isEurArea, char isAdsPersonalized,
                                               char isAdUserData) {
    sdk::adjust::AdjustThirdPartySharing sharing;
    // The area text goes out as given, while the two flags below are reduced to "1" or "0".
    sharing.addGranularOption("google_dma", "eea", isEurArea);
    sharing.addGranularOption("google_dma", "ad_personalization", isAdsPersonalized == '1' ? "1" : "0");
    sharing.addGranularOption("google_dma", "ad_user_data", isAdUserData == '1' ? "1" : "0");
    sdk::adjust::Adjust::trackThirdPartySharing(sharing);
}

}  // namespace VantrelMonetization
