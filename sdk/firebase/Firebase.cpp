/*
 * Answers an app's dependency check after a delay and records analytics calls as JSON lines
 * through RecordFile. A shared state holds the answer to give, the delay, the number of checks and
 * the collection switch. The answer takes two hops: a RealtimeTimer fires, then SdkThread runs the
 * callback on its worker while the timer's side waits. Events and user properties are dropped
 * while collection is off, but consent is recorded regardless.
 */
#include "sdk/firebase/Firebase.h"

#include <nlohmann/json.hpp>

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"
#include "sdk/common/RecordFile.h"
#include "sdk/common/SdkThread.h"

namespace sdk::firebase {

namespace {
struct FirebaseState {
    DependencyStatus status = DependencyStatus::Available;
    double latency = 0.2;
    int checks = 0;
    bool collection = true;
};
FirebaseState& S() {
    static FirebaseState s;
    return s;
}
StaticReset resetFirebase([] { S() = FirebaseState{}; });

nlohmann::json ToJson(const std::vector<Parameter>& parameters) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& p : parameters) {
        nlohmann::json v;
        // Each alternative keeps its JSON type, so numbers are not turned into text.
        std::visit([&](const auto& x) { v = x; }, p.value);
        out.push_back({{"name", p.name}, {"value", v}});
    }
    return out;
}

void Write(nlohmann::json record) {
    if (!S().collection) return;
    RecordFile::Append(FirebaseAnalytics::RecordFileName(), record);
}
}  // namespace

std::string ToString(DependencyStatus status) {
    // Indexed by the enum's value, so the order must follow DependencyStatus.
    static const char* names[] = {"Available",           "UnavailableDisabled",   "UnavailableInvalid",
                                  "UnavilableMissing",   "UnavailablePermission", "UnavailableUpdaterequired",
                                  "UnavailableUpdating", "UnavailableOther"};
    int i = static_cast<int>(status);
    // A value cast from outside the enum prints as its number, for example 9 as "9".
    return i >= 0 && i < 8 ? names[i] : std::to_string(i);
}

void FirebaseApp::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult) {
    ++S().checks;
    // The answer is fixed when the check starts; a SetDependencyStatus call during the delay
    // affects only later checks.
    DependencyStatus status = S().status;
    RealtimeTimer::Schedule(S().latency, [status, onResult = std::move(onResult)] {
        // Capturing by reference works because RunAndWait returns only after the callback has
        // finished. An exception from the callback is swallowed there.
        if (onResult) SdkThread::RunAndWait([&] { onResult(status); });
    });
}

FirebaseApp& FirebaseApp::DefaultInstance() {
    static FirebaseApp app;
    return app;
}

void FirebaseAnalytics::LogEvent(const std::string& name) {
    Write({{"kind", "event"}, {"name", name}});
}
void FirebaseAnalytics::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    Write({{"kind", "event"}, {"name", name}, {"parameters", ToJson(parameters)}});
}
void FirebaseAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    Write({{"kind", "userProperty"}, {"name", name}, {"value", value}});
}
void FirebaseAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    S().collection = enabled;
}
void FirebaseAnalytics::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    nlohmann::json c = nlohmann::json::object();
    // The order must match ConsentType, whose value is the index: AdUserData is 2 and gives
    // "adUserData".
    static const char* types[] = {"analyticsStorage", "adStorage", "adUserData", "adPersonalization"};
    for (const auto& [type, status] : consent)
        c[types[static_cast<int>(type)]] = status == ConsentStatus::Granted ? "granted" : "denied";
    // Goes straight to the file instead of through Write, which would drop it while collection is
    // off. Only the types in the map are listed.
    RecordFile::Append(RecordFileName(), {{"kind", "consent"}, {"consent", c}});
}

void FirebaseTesting::SetDependencyStatus(DependencyStatus status) {
    S().status = status;
}
void FirebaseTesting::SetDependencyLatency(double seconds) {
    S().latency = seconds;
}
int FirebaseTesting::dependencyChecks() {
    return S().checks;
}
bool FirebaseTesting::collectionEnabled() {
    return S().collection;
}
void FirebaseTesting::Reset() {
    S() = FirebaseState{};
}

}  // namespace sdk::firebase
