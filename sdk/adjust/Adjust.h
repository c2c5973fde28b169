/*
 * Holds the data a caller fills in before passing it to one of the static tracking calls. Each
 * data type is a plain value with no link to the others, and its optional parts start unset so
 * that the writer can leave them out.
 */
#pragma once
// Stand-in for the Adjust SDK: events, ad-revenue records and third-party sharing.
// Every record is appended to "adjust.jsonl" in the persistent data folder.

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace sdk::adjust {

class AdjustEvent {
public:
    explicit AdjustEvent(std::string eventToken) : token(std::move(eventToken)) {}
    void addCallbackParameter(const std::string& key, const std::string& value) {
        callbackParameters.emplace_back(key, value);
    }
    std::string token;
    // A list of pairs and not a map: parameters keep the order they were added in, and adding the
    // same key twice gives two entries.
    std::vector<std::pair<std::string, std::string>> callbackParameters;
};

class AdjustAdRevenue {
public:
    explicit AdjustAdRevenue(std::string source) : _source(std::move(source)) {}
    // Sets the amount and its currency together, since the record writes the currency just when an
    // amount is present.
    void setRevenue(double revenue, const std::string& currency) {
        _revenue = revenue;
        _currency = currency;
    }
    void setAdRevenueNetwork(const std::string& network) { _network = network; }
    void setAdRevenueUnit(const std::string& unit) { _unit = unit; }
    void setAdRevenuePlacement(const std::string& placement) { _placement = placement; }

    const std::string& source() const { return _source; }
    std::optional<double> revenue() const { return _revenue; }
    const std::string& currency() const { return _currency; }
    const std::string& network() const { return _network; }
    const std::string& unit() const { return _unit; }
    const std::string& placement() const { return _placement; }

private:
    std::string _source;
    // Empty until setRevenue is called, which keeps "no revenue given" apart from a revenue of 0.
    std::optional<double> _revenue;
    std::string _currency;
    std::string _network;
    std::string _unit;
    std::string _placement;
};

class AdjustThirdPartySharing {
public:
    explicit AdjustThirdPartySharing(std::optional<bool> isEnabled = std::nullopt) : enabled(isEnabled) {}
    void addGranularOption(const std::string& partner, const std::string& key, const std::string& value) {
        granularOptions.push_back({partner, key, value});
    }
    struct Option {
        std::string partner, key, value;
    };
    // Three states: true, false, or no value when the caller states no choice and sends granular
    // options alone.
    std::optional<bool> enabled;
    std::vector<Option> granularOptions;
};

class Adjust {
public:
    static void trackEvent(const AdjustEvent& event);
    static void trackAdRevenue(const AdjustAdRevenue& adRevenue);
    static void trackThirdPartySharing(const AdjustThirdPartySharing& sharing);
    static const char* RecordFileName() { return "adjust.jsonl"; }
};

}  // namespace sdk::adjust
