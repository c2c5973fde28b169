/*
 * Turns an EventDictionary into the parameter list of one analytics SDK, entry by entry and in the
 * dictionary's order.
 */
#include "monetization/EventsTracking/BackEndParameters.h"

namespace VantrelMonetization::EventsTracking {

sdk::bytebrew::CustomEventParameters ToByteBrewParameters(const EventDictionary& parameters) {
    // std::visit needs a result for every alternative of EventValue; int and float are widened,
    // and a flag goes as the text "True" or "False".
    struct V {
        sdk::bytebrew::Value operator()(int v) const { return static_cast<long long>(v); }
        sdk::bytebrew::Value operator()(long long v) const { return v; }
        sdk::bytebrew::Value operator()(float v) const { return static_cast<double>(v); }
        sdk::bytebrew::Value operator()(double v) const { return v; }
        sdk::bytebrew::Value operator()(bool v) const { return std::string(v ? "True" : "False"); }
        sdk::bytebrew::Value operator()(const std::string& v) const { return v; }
    };
    sdk::bytebrew::CustomEventParameters out;
    for (const auto& [key, value] : parameters)
        out.emplace_back(key, std::visit(V{}, value));
    return out;
}

std::vector<sdk::firebase::Parameter> ConvertToFirebaseParameters(const EventDictionary& parameters) {
    std::vector<sdk::firebase::Parameter> out;
    for (const auto& [key, value] : parameters) {
        // The held type decides the form. A long long or a flag matches none of the four tests, so
        // 5000000000 held as a long long reaches Firebase as text while ByteBrew gets it as an
        // integer.
        if (auto* i = std::get_if<int>(&value))
            out.emplace_back(key, static_cast<long long>(*i));
        else if (auto* f = std::get_if<float>(&value))
            out.emplace_back(key, static_cast<double>(*f));
        else if (auto* d = std::get_if<double>(&value))
            out.emplace_back(key, *d);
        else if (auto* s = std::get_if<std::string>(&value))
            out.emplace_back(key, *s);
        else
            out.emplace_back(key, ValueText(value));
    }
    return out;
}

}  // namespace VantrelMonetization::EventsTracking
