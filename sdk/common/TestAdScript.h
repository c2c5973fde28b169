#pragma once
// How the local test ads of an ad network behave: whether a load fills, how long it
// takes, whether a show fails, how long an ad stays on screen, when the reward comes
// and what an impression earns. Layers, each overriding the one before: the defaults,
// a format ("banner", "mrec", "interstitial", "rewarded", "appOpen"), an ad unit.
// A unit may also have a queue of fill results that the next loads take in turn.
//
// The same layers come from a settings file in the persistent data folder:
//   { "default": {"loadLatency": 0.5}, "formats": {"rewarded": {"reward": "afterClose"}},
//     "units": {"unit-a": {"fill": false}}, "fillSequence": {"unit-b": [false, true]} }

#include <deque>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace sdk::testads {

enum class RewardTiming { BeforeClose, AfterClose, None };

struct AdBehaviour {
    bool fill = true;
    double loadLatency = 0.5;  // real seconds from the load to its result
    bool showFails = false;    // the show is refused with an error
    double showSeconds = 5.0;  // the ad closes itself after this; 0: until the test closes it
    RewardTiming reward = RewardTiming::BeforeClose;
    double rewardDelay = 0.0;      // seconds after the close, for AfterClose
    long long valueMicros = 1000;  // paid value per impression, millionths (AdMob)
    double revenue = 0.001;        // revenue per impression in dollars (MAX)
    std::string currency = "USD";
    std::string networkName = "VelkaroTestNetwork";
    double refreshSeconds = 0.0;  // banners reload themselves this often; 0: never
};

class TestAdScript {
public:
    // The behaviour for the next load or show of a unit; a queued fill result is taken.
    AdBehaviour Next(std::string_view format, std::string_view unit);
    // The behaviour without taking anything from the queue.
    AdBehaviour Peek(std::string_view format, std::string_view unit) const;

    void SetDefault(const nlohmann::json& fields);
    void SetFormat(const std::string& format, const nlohmann::json& fields);
    void SetUnit(const std::string& unit, const nlohmann::json& fields);
    void QueueFills(const std::string& unit, const std::vector<bool>& fills);

    // Merges a settings file of the persistent data folder; false when absent or unreadable.
    // A field that holds the wrong kind of value is logged with the file and the field and left out.
    bool LoadFile(std::string_view fileName);
    // The same for the text of such a file; fileLabel names it in the log.
    bool LoadText(const std::string& text, const std::string& fileLabel);
    void Clear();

private:
    static void Apply(AdBehaviour& b, const nlohmann::json& fields);
    nlohmann::json _default = nlohmann::json::object();
    std::map<std::string, nlohmann::json, std::less<>> _formats;
    std::map<std::string, nlohmann::json, std::less<>> _units;
    std::map<std::string, std::deque<bool>, std::less<>> _fills;
};

}  // namespace sdk::testads
