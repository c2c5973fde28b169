/*
 * Mimics an analytics and remote-configuration service inside the process, with all of its data in
 * one shared state. Event calls become JSON records that go to RecordFile, but only after the
 * timer set by InitializeByteBrew has fired. A remote fetch is a second timer: it rereads the
 * configuration file, replaces the stored values and then calls the registered callbacks. Fetching
 * does not depend on initialization, and GetRemoteConfigForKey answers from whatever the last
 * fetch or test delivery stored.
 */
#include "sdk/bytebrew/ByteBrew.h"

#include "engine/core/RealtimeTimer.h"
#include "engine/core/StaticReset.h"
#include "engine/data/AssetReader.h"
#include "engine/io/PersistentData.h"
#include "engine/log/Debug.h"
#include "sdk/common/RecordFile.h"

namespace sdk::bytebrew {

namespace {
struct ByteBrewState {
    double initLatency = 0.3;
    double fetchLatency = 0.2;
    bool initialized = false;
    bool starting = false;
    int initCalls = 0;
    nlohmann::json remote = nlohmann::json::object();
    std::vector<std::function<void()>> callbacks;
};
// The state is built on first use, so code that runs during static initialization can already
// reach it.
ByteBrewState& S() {
    static ByteBrewState s;
    return s;
}
StaticReset resetByteBrew([] { S() = ByteBrewState{}; });

void Write(nlohmann::json record) {
    if (!S().initialized) return;  // the SDK drops what it gets before it has started
    RecordFile::Append(ByteBrew::RecordFileName(), record);
}

void ReadRemoteFile() {
    // Emptied before the read, so a missing or rejected file clears the values of an earlier fetch
    // instead of leaving them in force.
    S().remote = nlohmann::json::object();
    auto text = PersistentData::Read(ByteBrew::RemoteConfigFileName());
    if (!text) return;
    if (auto values = ByteBrew::ParseRemoteConfig(*text, ByteBrew::RemoteConfigFileName())) S().remote = *values;
}

void CallCallbacks() {
    // The loop runs over a copy because a callback may call RemoteConfigsUpdated, and that
    // push_back could invalidate iterators into the live vector. A callback added this way is
    // first called in the next round.
    auto callbacks = S().callbacks;
    for (auto& cb : callbacks)
        if (cb) cb();
}

const char* Name(ByteBrewProgressionTypes t) {
    switch (t) {
        case ByteBrewProgressionTypes::Started:
            return "Started";
        case ByteBrewProgressionTypes::Completed:
            return "Completed";
        case ByteBrewProgressionTypes::Failed:
            return "Failed";
        case ByteBrewProgressionTypes::Retry:
            return "Retry";
    }
    return "Unknown";
}
}  // namespace

void ByteBrew::InitializeByteBrew() {
    ++S().initCalls;
    // The starting flag covers the gap before the timer fires: a second call in that time is
    // counted but schedules nothing.
    if (S().initialized || S().starting) return;
    S().starting = true;
    RealtimeTimer::Schedule(S().initLatency, [] {
        S().starting = false;
        S().initialized = true;
    });
}

bool ByteBrew::IsByteBrewInitialized() {
    return S().initialized;
}

void ByteBrew::NewCustomEvent(const std::string& eventName) {
    Write({{"kind", "custom"}, {"name", eventName}});
}

void ByteBrew::NewCustomEvent(const std::string& eventName, const CustomEventParameters& parameters) {
    // A list of key and value objects keeps the caller's order and repeated keys, which a single
    // JSON object would not.
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [key, value] : parameters) {
        nlohmann::json v;
        // The visitor assigns the held alternative with its own type, so the integer 5 is written
        // as 5 and the string "5" keeps its quotes.
        std::visit([&](const auto& x) { v = x; }, value);
        params.push_back({{"key", key}, {"value", v}});
    }
    Write({{"kind", "custom"}, {"name", eventName}, {"parameters", params}});
}

void ByteBrew::NewProgressionEvent(ByteBrewProgressionTypes type, const std::string& environment,
                                   const std::string& stage, const std::string& value) {
    Write({{"kind", "progression"},
           {"type", Name(type)},
           {"environment", environment},
           {"stage", stage},
           {"value", value}});
}

void ByteBrew::SetCustomUserDataAttribute(const std::string& key, const std::string& value) {
    Write({{"kind", "userAttribute"}, {"key", key}, {"value", value}});
}

void ByteBrew::RemoteConfigsUpdated(std::function<void()> callback) {
    // An empty callback is not stored, yet the fetch still runs. Callbacks stay registered, so two
    // calls in a row schedule two fetches, and each fetch calls both callbacks.
    if (callback) S().callbacks.push_back(std::move(callback));
    RealtimeTimer::Schedule(S().fetchLatency, [] {
        ReadRemoteFile();
        CallCallbacks();
    });
}

std::optional<nlohmann::json> ByteBrew::ParseRemoteConfig(const std::string& text, const std::string& fileLabel) {
    try {
        AssetNode root = AssetNode::Parse(text, fileLabel);
        if (!root.IsObject()) root.Fail("not a JSON object");
        return root.json();
    } catch (const AssetError& e) {
        Debug::LogWarning(std::string(e.what()) + "; no remote values");
        return std::nullopt;
    }
}

std::string ByteBrew::GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue) {
    auto it = S().remote.find(key);
    if (it == S().remote.end()) return defaultValue;
    // Strings skip dump(), which would put quotes around them. Other values are dumped: true gives
    // "true" and 3 gives "3".
    if (it->is_string()) return it->get<std::string>();
    // A number or flag written without quotes reads as its text.
    return it->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void ByteBrewTesting::SetInitializationLatency(double seconds) {
    S().initLatency = seconds;
}
void ByteBrewTesting::SetFetchLatency(double seconds) {
    S().fetchLatency = seconds;
}
int ByteBrewTesting::initializeCalls() {
    return S().initCalls;
}
void ByteBrewTesting::DeliverRemoteConfigs(const nlohmann::json& values) {
    // Anything but an object counts as no values, so every key then reads its default. The
    // callbacks run before this call returns, without a timer.
    S().remote = values.is_object() ? values : nlohmann::json::object();
    CallCallbacks();
}
int ByteBrewTesting::registeredCallbacks() {
    return static_cast<int>(S().callbacks.size());
}
void ByteBrewTesting::Reset() {
    S() = ByteBrewState{};
}

}  // namespace sdk::bytebrew
