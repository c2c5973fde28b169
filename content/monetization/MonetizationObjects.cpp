/*
 * Creates the objects that run ads, event tracking, A/B tests and audio ads, and wires them
 * together before handing back references. The tracker is built first because the ad controller is
 * given it, and the two network adapters are built before the controller's fields point at them.
 * Settings come from two files that fail differently: an error in the consent gate is logged and
 * the build goes on, while an exception from the ad settings reaches the caller.
 */
#include "content/monetization/MonetizationObjects.h"

#include "engine/core/BuildScope.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetReader.h"
#include "engine/log/Debug.h"
#include "monetization/ABTester.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/AdsManagement/AdNetworkAppLovin.h"
#include "monetization/AdsManagement/AdsManager.h"
#include "monetization/AudioAdsManager.h"
#include "monetization/EventsTracking/EventsTracker.h"
#include "monetization/EventsTracking/EventsTrackerExtensions.h"
#include "sdk/audioads/AudioAdsPlugin.h"

using namespace VantrelMonetization::AdsManagement;
using namespace VantrelMonetization::EventsTracking;

namespace {
// Scene settings of the ad controller's automatic interstitial.
constexpr float kInvokeGapBeforeAutoInterstitial = 1.5f;
constexpr bool kPlayInterstitialAfterThisTime = true;

void ApplyConsentGate(AdNetworkAdmob& admob, const std::string& path) {
    try {
        // The whole file is read into a local first, so a bad field throws before the adapter is
        // touched and never leaves it half configured.
        ConsentGateSettings gate = ConsentGateSettings::FromAsset(AssetNode::LoadFile(path));
        admob.apiUrl = gate.apiUrl;
        // An absent optional keeps the value the adapter already has; only a value present in the
        // file replaces it.
        if (gate.timeoutSeconds) admob.countryRequestTimeout = *gate.timeoutSeconds;
        if (gate.countries) admob.consentCountryCodes = *gate.countries;
        admob.consentTestDeviceHashedId = gate.testDeviceHashedId;
    } catch (const std::exception& e) {
        // Without its settings the gate cannot ask for the country and AdMob stays off for the run.
        Debug::LogError(e.what());
    }
}
}  // namespace

ConsentGateSettings ConsentGateSettings::FromAsset(const AssetNode& gate) {
    ConsentGateSettings s;
    s.apiUrl = gate.String("apiUrl");
    if (gate.Has("timeoutSeconds")) {
        s.timeoutSeconds = gate.Float("timeoutSeconds");
        // Written as a negated comparison so that NaN is refused along with 0 and negative times;
        // a plain "<= 0" test would let NaN through.
        if (!(*s.timeoutSeconds > 0.0f)) gate["timeoutSeconds"].Fail("expected a time above 0");
    }
    if (gate.Has("countries")) {
        AssetNode list = gate["countries"];
        if (!list.IsArray()) list.Fail("expected a list of country codes");
        // Makes the list present before it is filled. An empty "countries": [] therefore replaces
        // the adapter's list with an empty one, while a missing key leaves that list alone.
        s.countries.emplace();
        for (size_t i = 0; i < list.size(); ++i)
            s.countries->push_back(list.At(i).AsString());
    }
    s.testDeviceHashedId = gate.StringOr("testDeviceHashedId", "");
    return s;
}

MonetizationObjects BuildMonetizationObjects(const std::string& contentDir) {
    // Must outlive all the wiring below: Awake is held back while the scope is open, so no
    // component wakes with its fields still unset.
    BuildScope scope;
    MonetizationObjects out;

    GameObject* trackerObject = GameObject::Create("EventsTracker");
    out.eventsTracker = trackerObject->AddComponent<EventsTracker>();
    trackerObject->AddComponent<EventsTrackerExtensions>();

    GameObject* adsObject = GameObject::Create("AdsManager");
    AdsManager* ads = adsObject->AddComponent<AdsManager>();
    // Both adapters hang under the controller's object, so they share its lifetime across scene
    // loads.
    GameObject* admobObject = GameObject::Create("AdmobNetwork", adsObject->transform());
    AdNetworkAdmob* admob = admobObject->AddComponent<AdNetworkAdmob>();
    GameObject* applovinObject = GameObject::Create("ApplovinNetwork", adsObject->transform());
    AdNetworkAppLovin* applovin = applovinObject->AddComponent<AdNetworkAppLovin>();
    ads->admob = admob;
    ads->applovin = applovin;
    ads->eventsTracker = out.eventsTracker;
    ads->adsSettings = AdsSetting::LoadFile(contentDir + "/ad_settings.json");
    ads->invokeGapBeforeAutoInterstitialPlay = kInvokeGapBeforeAutoInterstitial;
    ads->playInterstitialAdAfterThisTime = kPlayInterstitialAfterThisTime;
    ApplyConsentGate(*admob, contentDir + "/consent_gate.json");
    out.adsManager = ads;
    out.admob = admob;
    out.applovin = applovin;

    out.abTester = GameObject::Create("ABTester")->AddComponent<ABTester>();

    AudioAdsManager* audio = GameObject::Create("AudioAdsManager")->AddComponent<AudioAdsManager>();
    // The plugin is the SDK's shared instance, not an object made for this scene.
    audio->audioMobPlugin = sdk::audioads::AudioAdsPlugin::Instance();
    out.audioAds = audio;
    return out;
}
