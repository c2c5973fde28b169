/*
 * Imitates the consent flow with a status that an update works out and a dismissed form turns into
 * Obtained. Update, Load and Show schedule their completions on the timer, which read the script
 * when they run, so a script changed before then still counts. The status lives in shared state,
 * while an obtained consent is also written to the preferences for later updates to find.
 */
#include "sdk/ump/ConsentInformation.h"

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"
#include "engine/prefs/PlayerPrefs.h"

namespace sdk::ump {

namespace {
constexpr const char* kStatusKey = "UMP_ConsentStatus";

struct UmpState {
    ConsentScript script;
    int updates = 0;
    int shown = 0;
    bool updated = false;
    ConsentStatus status = ConsentStatus::Unknown;
    std::optional<ConsentRequestParameters> last;
};
UmpState& S() {
    static UmpState s;
    return s;
}
StaticReset resetUmp([] { S() = UmpState{}; });

// Only Obtained counts as a stored choice; any other number reads as Unknown.
ConsentStatus StoredChoice() {
    int v = PlayerPrefs::GetInt(kStatusKey, 0);
    return v == static_cast<int>(ConsentStatus::Obtained) ? ConsentStatus::Obtained : ConsentStatus::Unknown;
}
}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters& request,
                                std::function<void(const std::optional<FormError>&)> onUpdated) {
    ++S().updates;
    S().last = request;
    RealtimeTimer::Schedule(0.0, [request, onUpdated = std::move(onUpdated)] {
        std::optional<FormError> error = S().script.updateError;
        if (!error) {
            S().updated = true;
            // EEA requires consent whatever the script says and NotEEA never does; Disabled leaves
            // it to the scripted region.
            bool required =
                request.debugSettings.debugGeography == DebugGeography::EEA ||
                (request.debugSettings.debugGeography == DebugGeography::Disabled && S().script.regionRequiresConsent);
            if (!required)
                S().status = ConsentStatus::NotRequired;
            else
                S().status =
                    StoredChoice() == ConsentStatus::Obtained ? ConsentStatus::Obtained : ConsentStatus::Required;
        }
        // Runs after the status is written, so the callback can already read the new one.
        if (onUpdated) onUpdated(error);
    });
}

// Obtained counts too, so a player who has consented can open the form again. After a failed first
// update this stays false.
bool ConsentInformation::IsConsentFormAvailable() {
    return S().updated && (S().status == ConsentStatus::Required || S().status == ConsentStatus::Obtained);
}

ConsentStatus ConsentInformation::consentStatus() {
    return S().status;
}

// Deletes the stored choice as well, or the next update would find Obtained again. The script and
// the counters stay.
void ConsentInformation::Reset() {
    S().status = ConsentStatus::Unknown;
    S().updated = false;
    PlayerPrefs::DeleteKey(kStatusKey);
}

void ConsentForm::Load(std::function<void(std::shared_ptr<ConsentForm>, const std::optional<FormError>&)> onLoaded) {
    RealtimeTimer::Schedule(0.0, [onLoaded = std::move(onLoaded)] {
        if (!onLoaded) return;
        if (S().script.loadError)
            onLoaded(nullptr, S().script.loadError);
        else
            onLoaded(std::make_shared<ConsentForm>(), std::nullopt);
    });
}

void ConsentForm::Show(std::function<void(const std::optional<FormError>&)> onDismissed) {
    ++S().shown;
    RealtimeTimer::Schedule(0.0, [onDismissed = std::move(onDismissed)] {
        std::optional<FormError> error = S().script.showError;
        // A form that fails leaves both the status and the stored choice as they were.
        if (!error) {
            S().status = ConsentStatus::Obtained;
            PlayerPrefs::SetInt(kStatusKey, static_cast<int>(ConsentStatus::Obtained));
        }
        if (onDismissed) onDismissed(error);
    });
}

ConsentScript& ConsentTesting::Script() {
    return S().script;
}
int ConsentTesting::updateCalls() {
    return S().updates;
}
const std::optional<ConsentRequestParameters>& ConsentTesting::lastRequest() {
    return S().last;
}
int ConsentTesting::formsShown() {
    return S().shown;
}
// Clears the script, counters and status but not the preferences, so a stored consent outlives it.
void ConsentTesting::Reset() {
    S() = UmpState{};
}

}  // namespace sdk::ump
