#pragma once
// Stand-in for Firebase: the dependency check of the app and Analytics (events with
// parameters, user properties, the collection switch, consent). What Analytics would
// send is appended to "firebase_analytics.jsonl" in the persistent data folder. The
// dependency answer arrives on an SDK thread, as a task's continuation would.

#include <functional>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace sdk::firebase {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavilableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther
};
std::string ToString(DependencyStatus status);

class FirebaseApp {
public:
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> onResult);
    static FirebaseApp& DefaultInstance();
};

struct Parameter {
    std::string name;
    std::variant<long long, double, std::string> value;
    Parameter(std::string n, long long v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, int v) : name(std::move(n)), value(static_cast<long long>(v)) {}
    Parameter(std::string n, double v) : name(std::move(n)), value(v) {}
    Parameter(std::string n, std::string v) : name(std::move(n)), value(std::move(v)) {}
    Parameter(std::string n, const char* v) : name(std::move(n)), value(std::string(v)) {}
};

enum class ConsentType { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };
enum class ConsentStatus { Granted, Denied };

class FirebaseAnalytics {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);
    static const char* RecordFileName() { return "firebase_analytics.jsonl"; }
};

class FirebaseTesting {
public:
    static void SetDependencyStatus(DependencyStatus status);
    static void SetDependencyLatency(double seconds);
    static int dependencyChecks();
    static bool collectionEnabled();
    static void Reset();
};

}  // namespace sdk::firebase
