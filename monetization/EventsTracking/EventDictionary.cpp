/*
 * Gives event values their text form and stores the parameters in a plain vector, which Set and
 * Find search from the front.
 */
#include "monetization/EventsTracking/EventDictionary.h"

#include "engine/core/StringFormat.h"

namespace VantrelMonetization::EventsTracking {

std::string ValueText(const EventValue& value) {
    struct Visitor {
        std::string operator()(int v) const { return std::to_string(v); }
        std::string operator()(long long v) const { return std::to_string(v); }
        std::string operator()(float v) const { return text::FloatText(v, true); }
        std::string operator()(double v) const { return text::FloatText(v, false); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
    };
    return std::visit(Visitor{}, value);
}

void EventDictionary::Set(const std::string& key, EventValue value) {
    // Scanning first keeps the keys unique: setting "level" twice leaves one entry, at its first
    // position.
    for (auto& e : _entries)
        if (e.first == key) {
            e.second = std::move(value);
            return;
        }
    _entries.emplace_back(key, std::move(value));
}

const EventValue* EventDictionary::Find(const std::string& key) const {
    // The pointer leads into the vector, so a later Set that adds a key can leave it dangling.
    for (const auto& e : _entries)
        if (e.first == key) return &e.second;
    return nullptr;
}

}  // namespace VantrelMonetization::EventsTracking
