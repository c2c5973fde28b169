/*
 * Runs the tracker's life and sends its events. The first tracker to wake becomes Instance and
 * loads the saved counters; Start then brings up ByteBrew and a routine that sets the user
 * properties once the network and both back-ends are there. Update counts play time, and a pause
 * or the object's destruction writes the counters back. Both TrackEvent forms end in Route, which
 * hands the event to each selected back-end and logs it. An event for a back-end that is not ready
 * is dropped with an error line, not queued.
 */
#include "monetization/EventsTracking/EventsTracker.h"

#include <ctime>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Prefs.h"
#include "monetization/AdsManagement/FirebaseManager.h"
#include "monetization/EventsTracking/BackEndParameters.h"
#include "monetization/EventsTracking/EventsTrackerSink.h"
#include "monetization/VT_Extensions.h"
#include "sdk/android/AndroidBridge.h"
#include "sdk/firebase/Firebase.h"

namespace VantrelMonetization::EventsTracking {

using AdsManagement::FirebaseManager;
using sdk::bytebrew::ByteBrew;

Ref<EventsTracker> EventsTracker::Instance;
int EventsTracker::_totalPlayTime = 0;

namespace {
// The play time is static and would outlive the tracker object, so it has a reset of its own.
StaticReset resetTracker([] { EventsTracker::_totalPlayTime = 0; });

std::string LoggedDictionary(const EventDictionary& parameters, bool maskAdUnitIds) {
    if (!maskAdUnitIds) return VT_Extensions::DictionaryToString(parameters);
    // Masks a copy made for the log; the back-ends are given the untouched parameters. Only the
    // exact key "adUnitId" is hidden.
    EventDictionary shown;
    for (const auto& [key, value] : parameters)
        shown.Set(key, key == "adUnitId" ? EventValue{std::string("***")} : value);
    return VT_Extensions::DictionaryToString(shown);
}

// Today at midnight in the invariant culture's general date-time form ("12/31/2024 12:00:00 AM").
std::string TodayAtMidnight() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 124 become 1 and 2024. The time part is
    // fixed text, and the day is the device's local one.
    return text::Format("{0}/{1}/{2} 12:00:00 AM", local.tm_mon + 1, local.tm_mday, local.tm_year + 1900);
}
}  // namespace

// [SECTION] lifecycle

void EventsTracker::Awake() {
    // A second tracker, for example one in a scene that is loaded again, removes its object and
    // leaves with _liveInstance false, which turns off its Start, Update and saving.
    if (Instance) {
        Object::Destroy(gameObject());
        return;
    }
    _liveInstance = true;
    Instance = this;
    EventsTrackerSink::Register();
    // Detached first, so that the tracker does not go down with a parent that belongs to the
    // scene.
    transform()->SetParent(nullptr);
    DontDestroyOnLoad(gameObject());
    // Counts this session already: with nothing stored, the first one is number 1. The new number
    // is not stored until the next pause or destruction.
    _sessionCount = PlayerPrefs::GetInt("SessionCount", 0) + 1;
    _totalPlayTime = PlayerPrefs::GetInt("TotalPlayTime", 0);
    _userTransactionCountSoFar = PlayerPrefs::GetInt("UserTransactionCountSoFar", 0);
    _sessionPlayTime = 0;
    _adCountsPerType.fill(0);
}

void EventsTracker::Start() {
    if (!_liveInstance) return;
    ByteBrew::InitializeByteBrew();
    StartCoroutine(AdsInitializationRoutine());
}

void EventsTracker::CallInitializations() {
    ByteBrew::InitializeByteBrew();
}

Coroutine EventsTracker::AdsInitializationRoutine() {
    // The waits have no time limit and ask for both back-ends whatever sdkType says. Being
    // real-time waits, they go on while the game's time is stopped.
    while (Application::internetReachability() == NetworkReachability::NotReachable) {
        DebugLog("No Internet Re-Running Initialization");
        co_await WaitForSecondsRealtime(1.0f);
    }
    while (!FirebaseManager::hasInitialized) {
        DebugLog("Firebase not Initialized, waiting for Initialization");
        co_await WaitForSecondsRealtime(0.5f);
    }
    while (!ByteBrew::IsByteBrewInitialized()) {
        DebugLog("ByteBrew not Initialized, waiting for Initialization");
        co_await WaitForSecondsRealtime(0.5f);
    }
    // The flag keeps the date from being reported again in later sessions. It is the day this
    // point was first reached, so a player who was offline until the next day gets that later day.
    if (!PlayerPrefs::HasKey("FirstTime_VT_EventsTrackerRun")) {
        PlayerPrefs::SetInt("FirstTime_VT_EventsTrackerRun", 1);
        SetUserProperty("InstallDate", TodayAtMidnight());
    }
    SetUserProperty("Network", InstallSource());
    SetUserProperty("Sessions", _sessionCount);
    DebugLog("Events SDKs Initialized");
}

void EventsTracker::Update() {
    if (!_liveInstance) return;
    // The timer starts at 0, so the first frame counts at once. With frames of 0.25 s, frame 1
    // counts and sets 1.0, frames 2 to 5 bring it down to 0 and frame 6 counts again.
    if (_oneSecondTimer <= 0.0f) {
        ++_totalPlayTime;
        ++_sessionPlayTime;
        _oneSecondTimer = 1.0f;
    } else {
        _oneSecondTimer -= Time::deltaTime();
    }
}

void EventsTracker::OnApplicationPause(bool paused) {
    // The system may end a paused app without OnDestroy being run, so the counters are saved here
    // too.
    if (paused && _liveInstance) SaveCounters();
}

void EventsTracker::OnDestroy() {
    // A duplicate never loaded the counters; saving from it would overwrite the stored session and
    // transaction counts with 0.
    if (_liveInstance) SaveCounters();
}

void EventsTracker::SaveCounters() const {
    PlayerPrefs::SetInt("SessionCount", _sessionCount);
    PlayerPrefs::SetInt("TotalPlayTime", _totalPlayTime);
    PlayerPrefs::SetInt("UserTransactionCountSoFar", _userTransactionCountSoFar);
}

void EventsTracker::SetSettings(SDKType eventsSdkType, bool logsOnEditor, bool logsOnDevice, bool logsOnAndroidToast) {
    sdkType = eventsSdkType;
    showLogsOnEditor = logsOnEditor;
    showLogsOnDevice = logsOnDevice;
    showLogsOnAndroidToast = logsOnAndroidToast;
}

void EventsTracker::SetPrefs(const std::string& cashPref, const std::string& soundPref, const std::string& musicPref,
                             const std::string& hapticPref, const std::string& levPref) {
    userCashPref = cashPref;
    soundSettingsPref = soundPref;
    musicSettingPref = musicPref;
    hapticSettingPref = hapticPref;
    userLevPref = levPref;
}

std::string EventsTracker::InstallSource() {
    return PlayerPrefs::GetString("InstallSource", "undefined");
}
int EventsTracker::UserCash() const {
    return PlayerPrefs::GetInt(userCashPref, 0);
}
int EventsTracker::UserLevel() const {
    int level = AddOns::Prefs::UserLev();
    Debug::Log(text::Format("UserLevel (v): {0}", level));
    return level;
}

// [SECTION] routing

void EventsTracker::TrackEvent(const std::string& eventName) {
    Route(eventName, nullptr);
}
void EventsTracker::TrackEvent(const std::string& eventName, const EventDictionary& parameters) {
    Route(eventName, &parameters);
}

void EventsTracker::Route(const std::string& eventName, const EventDictionary* parameters) {
    // The two back-ends are independent: one that is off or not ready does not keep the event from
    // the other. A null parameters pointer selects the SDK call without parameters.
    if (LogOnByteBrew()) {
        if (!ByteBrew::IsByteBrewInitialized()) {
            DebugLogError("LogEvent: Byte Brew Not Initialized");
        } else {
            if (parameters)
                ByteBrew::NewCustomEvent(eventName, ToByteBrewParameters(*parameters));
            else
                ByteBrew::NewCustomEvent(eventName);
            LogSent(SDKType::ByteBrew, eventName, parameters);
        }
    }
    if (LogOnGoogleAnalytics()) {
        if (!FirebaseManager::hasInitialized) {
            DebugLogError("LogEvent: Firebase Not Initialized");
        } else {
            if (parameters)
                sdk::firebase::FirebaseAnalytics::LogEvent(eventName, ConvertToFirebaseParameters(*parameters));
            else
                sdk::firebase::FirebaseAnalytics::LogEvent(eventName);
            LogSent(SDKType::GoogleAnalytics, eventName, parameters);
        }
    }
}

void EventsTracker::SetUserProperty(const std::string& key, const EventValue& value) {
    std::string v = ValueText(value);
    if (LogOnByteBrew()) {
        ByteBrew::SetCustomUserDataAttribute(key, v);
        LogDeviceLine(
            text::Format("EventsTracker: SettingUserProperty({0}): {1}, {2}", ToString(SDKType::ByteBrew), key, v));
    }
    if (LogOnGoogleAnalytics()) {
        sdk::firebase::FirebaseAnalytics::SetUserProperty(key, v);
        LogDeviceLine(text::Format("EventsTracker: SettingUserProperty({0}): {1}, {2}",
                                   ToString(SDKType::GoogleAnalytics), key, v));
    }
}

// [SECTION] logging

void EventsTracker::LogSent(SDKType backEnd, const std::string& eventName, const EventDictionary* parameters) const {
    if (parameters)
        LogDeviceLine(text::Format("EventsTracker: EventLogged({0}):{1} with properties: {2}", ToString(backEnd),
                                   eventName, LoggedDictionary(*parameters, maskAdUnitIdsInLog)));
    else
        LogDeviceLine(text::Format("EventsTracker: EventLogged({0}):{1}", ToString(backEnd), eventName));
}

void EventsTracker::LogDeviceLine(const std::string& line) const {
    if (showLogsOnDevice) Debug::Log(line);
    if (showLogsOnAndroidToast) sdk::android::AndroidBridge::ShowToast(line, 0);
}

void EventsTracker::DebugLog(const std::string& message) const {
    std::string line = "EventsTracker: Log: " + message;
    // With both the editor and the device switch on, the message is logged twice, once in colour.
    if (showLogsOnEditor) Debug::Log("<color=#00FFF8>" + line + "</color>");
    if (showLogsOnDevice) Debug::Log(line);
    if (showLogsOnAndroidToast) sdk::android::AndroidBridge::ShowToast(line, 0);
}

void EventsTracker::DebugLogError(const std::string& message) const {
    std::string line = "Event Tracker: Error: " + message;
    // The editor switch has no part here: with that one alone on, a dropped event leaves no line
    // in the log.
    if (showLogsOnDevice) Debug::LogError(line);
    if (showLogsOnAndroidToast) sdk::android::AndroidBridge::ShowToast(line, 0);
}

}  // namespace VantrelMonetization::EventsTracking
