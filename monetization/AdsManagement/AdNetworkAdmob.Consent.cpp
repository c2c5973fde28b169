// The consent and region gate in front of the AdMob start: the country of the player's
// address, and for a listed country the consent flow.

#include <algorithm>

#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "monetization/AdsManagement/AdNetworkAdmob.h"
#include "monetization/VT_Extensions.h"
#include "sdk/http/HttpRequest.h"

namespace VantrelMonetization::AdsManagement {

using namespace sdk::ump;
using V = VT_Extensions;

namespace {
const char* StatusName(ConsentStatus s) {
    switch (s) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}
}  // namespace

void AdNetworkAdmob::ShowConsentAndInitialize() {
    const AdsSetting* s = Settings();
    // Either stored marker skips the country lookup: Initialize writes the first when AdMob is
    // started, and CheckIfInEEU writes the second for a country that is not listed. Without
    // settings, or with the consent message switched off, AdMob starts directly.
    if (s && s->showConsentMsg && PlayerPrefs::GetInt("AlwaysInitializeAdmob", 0) != 1 &&
        PlayerPrefs::GetInt("IsNotEuorup", 0) != 1)
        StartCoroutine(GetPlayerIP());
    else
        Initialize();
}

std::optional<std::string> AdNetworkAdmob::CountryCodeFrom(const std::string& reply) {
    std::string code = text::Trim(reply);
    // After trimming, " DE " passes as "DE", while "de", "DEU" and an empty reply give none. The
    // size is tested first, which matters because all_of is true for an empty string.
    if (code.size() != 2 || !std::all_of(code.begin(), code.end(), [](char c) { return c >= 'A' && c <= 'Z'; }))
        return std::nullopt;
    return code;
}

Coroutine AdNetworkAdmob::GetPlayerIP() {
    auto request = sdk::http::HttpRequest::Get(apiUrl, countryRequestTimeout);
    request->Send();
    // The wait resumes on a failed request too, so the result has to be looked at before the text
    // is used.
    co_await WaitUntil([r = request.get()] { return r->isDone(); });
    // Anything but a clean two-letter answer is an error: no marker is stored, so the
    // next launch asks again, and AdMob stays off for this run.
    if (request->result() != sdk::http::Result::Success) {
        V::LogDebug("Admob: Country request failed");
        co_return;
    }
    auto code = CountryCodeFrom(request->text());
    if (!code) {
        V::LogDebug("Admob: Country reply is not a country code");
        co_return;
    }
    CheckIfInEEU(*code);
}

void AdNetworkAdmob::CheckIfInEEU(const std::string& locationInfo) {
    // A listed country stores no marker here. Until Initialize has run once, each launch therefore
    // repeats the lookup and the consent flow.
    if (std::find(consentCountryCodes.begin(), consentCountryCodes.end(), locationInfo) != consentCountryCodes.end()) {
        CheckConsent();
        return;
    }
    PlayerPrefs::SetInt("IsNotEuorup", 1);
    Initialize();
}

void AdNetworkAdmob::CheckConsent() {
    const AdsSetting* s = Settings();
    ConsentRequestParameters request;
    request.TagForUnderAgeOfConsent = s && s->tagForUnderAgeOfConsent;
    request.debugSettings.debugGeography = s ? s->debugGeography : DebugGeography::Disabled;
    // The debug device is named only in test mode and only if an id has been filled in.
    if (s && s->testAds && !consentTestDeviceHashedId.empty())
        request.debugSettings.TestDeviceHashedIds = {consentTestDeviceHashedId};
    // The answer may arrive after this component is gone, so the callback holds a Ref and checks
    // it before use.
    Ref<AdNetworkAdmob> self(this);
    ConsentInformation::Update(request, [self](const std::optional<FormError>& error) {
        if (self) self->OnConsentInfoUpdated(error);
    });
}

void AdNetworkAdmob::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    // An error ends the flow without starting AdMob. Nothing has been stored, so the next launch
    // begins again with the lookup.
    if (error) {
        V::LogDebug("consentError=>" + error->Message);
        return;
    }
    // With no form to offer there is nothing to ask, and AdMob starts at once.
    if (!ConsentInformation::IsConsentFormAvailable()) {
        Initialize();
        return;
    }
    Ref<AdNetworkAdmob> self(this);
    ConsentForm::Load([self](std::shared_ptr<ConsentForm> form, const std::optional<FormError>& loadError) {
        if (!self) return;
        if (loadError || !form) {
            V::LogDebug("formError=>" + (loadError ? loadError->Message : std::string()));
            return;
        }
        // A form can be available although no answer is needed, for example when consent was
        // obtained earlier; only Required puts it on screen.
        if (ConsentInformation::consentStatus() != ConsentStatus::Required) {
            self->Initialize();
            return;
        }
        form->Show([self](const std::optional<FormError>& showError) {
            if (!self) return;
            if (showError) {
                Debug::LogError(showError->Message);
                return;
            }
            // AdMob starts from the form's own callback, so this path requests no ad while the
            // player is still reading the form.
            self->Initialize();
            V::LogDebug(std::string("Debug Consent=>") + StatusName(ConsentInformation::consentStatus()));
        });
    });
}

}  // namespace VantrelMonetization::AdsManagement
