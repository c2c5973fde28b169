#pragma once
// Stand-in for the ByteBrew SDK: start-up, custom and progression events, user
// attributes and remote configuration. Events are appended to "bytebrew_events.jsonl"
// in the persistent data folder. Remote values come from "remote_config.json" there (an
// object of text values); when the file is absent every key reads its caller's default.
// Everything arrives on the main thread.

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace sdk::bytebrew {

enum class ByteBrewProgressionTypes { Started = 0, Completed = 1, Failed = 2, Retry = 3 };

using Value = std::variant<long long, double, std::string>;
using CustomEventParameters = std::vector<std::pair<std::string, Value>>;

class ByteBrew {
public:
    static void InitializeByteBrew();
    static bool IsByteBrewInitialized();

    static void NewCustomEvent(const std::string& eventName);
    static void NewCustomEvent(const std::string& eventName, const CustomEventParameters& parameters);
    static void NewProgressionEvent(ByteBrewProgressionTypes type, const std::string& environment,
                                    const std::string& stage, const std::string& value);
    static void SetCustomUserDataAttribute(const std::string& key, const std::string& value);

    // Registers a callback and fetches the remote configuration; every registered
    // callback is called when the fetch completes.
    static void RemoteConfigsUpdated(std::function<void()> callback);
    static std::string GetRemoteConfigForKey(const std::string& key, const std::string& defaultValue);
    // The values of a remote-configuration text; nothing (with a warning naming the file
    // and the field) when it is not a JSON object or holds a number out of range.
    static std::optional<nlohmann::json> ParseRemoteConfig(const std::string& text, const std::string& fileLabel);

    static const char* RecordFileName() { return "bytebrew_events.jsonl"; }
    static const char* RemoteConfigFileName() { return "remote_config.json"; }
};

class ByteBrewTesting {
public:
    static void SetInitializationLatency(double seconds);
    static void SetFetchLatency(double seconds);
    static int initializeCalls();
    // Replaces the fetched values at once (as if fetched) and calls every callback.
    static void DeliverRemoteConfigs(const nlohmann::json& values);
    static int registeredCallbacks();
    static void Reset();
};

}  // namespace sdk::bytebrew
