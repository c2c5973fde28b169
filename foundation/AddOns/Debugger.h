#pragma once
// The game's logging facade. In a development build each call writes one line to the
// engine log (where tests capture it); in the shipped build it writes nothing at all.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/StringFormat.h"

namespace AddOns {

class Debugger {
public:
    // Keys with the text of their values, in the order they were added.
    using Parameters = std::vector<std::pair<std::string, std::string>>;

#ifdef VELKARO_RELEASE_BUILD
    static constexpr bool enabled = false;
#else
    static constexpr bool enabled = true;
#endif

    template <class T>
    static void LogInfo(const T& obj) {
        if constexpr (enabled) WriteInfo(text::ToText(obj));
    }
    // "WARNING: " followed by the text.
    template <class T>
    static void LogWarning(const T& obj) {
        if constexpr (enabled) WriteWarning("WARNING: " + text::ToText(obj));
    }
    template <class T>
    static void LogError(const T& obj) {
        if constexpr (enabled) WriteError(text::ToText(obj));
    }
    template <class T>
    static void LogStatus(const T& obj) {
        if constexpr (enabled) WriteInfo(text::ToText(obj));
    }
    template <class T>
    static void LogProminently(const T& obj) {
        if constexpr (enabled) WriteInfo(text::ToText(obj));
    }
    // The parameters as DictionaryToString gives them.
    static void LogEvent(std::string_view eventName, const Parameters& parameters);
    static void LogBBEvent(std::string_view eventName, const Parameters& parameters);
    // "SendingEvent: " followed by the text.
    template <class T>
    static void LogEvent(const T& obj) {
        if constexpr (enabled) WriteInfo("SendingEvent: " + text::ToText(obj));
    }
    template <class T>
    static void LogBBEvent(const T& obj) {
        if constexpr (enabled) WriteInfo("SendingEvent: " + text::ToText(obj));
    }
    // Kept for callers of the old facade; they write nothing.
    static void Log(std::string_view) {}
    static void PrintInEditor(std::string_view, std::string_view) {}

    // "{k1 : v1, k2 : v2}" in the dictionary's order; "{}" when empty.
    static std::string DictionaryToString(const Parameters& dictionary);

private:
    static void WriteInfo(const std::string& line);
    static void WriteWarning(const std::string& line);
    static void WriteError(const std::string& line);
};

}  // namespace AddOns
