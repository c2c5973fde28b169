#pragma once
// An event's parameters: text keys with values, kept in the order the keys were first
// added (setting a key again replaces its value in place).

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace VantrelMonetization::EventsTracking {

using EventValue = std::variant<int, long long, float, double, bool, std::string>;

// The value's text form: decimals as the shortest text that reads back, flags as "True"/"False".
std::string ValueText(const EventValue& value);

class EventDictionary {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventDictionary() = default;
    EventDictionary(std::initializer_list<Entry> entries) {
        for (const auto& e : entries)
            Set(e.first, e.second);
    }

    void Set(const std::string& key, EventValue value);
    const EventValue* Find(const std::string& key) const;
    bool empty() const { return _entries.empty(); }
    size_t size() const { return _entries.size(); }
    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

private:
    std::vector<Entry> _entries;
};

}  // namespace VantrelMonetization::EventsTracking
