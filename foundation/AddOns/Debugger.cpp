/*
 * Hands finished lines to the engine log at three levels and turns parameter lists into text.
 */
#include "foundation/AddOns/Debugger.h"

#include "engine/log/Debug.h"

namespace AddOns {

void Debugger::WriteInfo(const std::string& line) {
    Debug::Log(line);
}
void Debugger::WriteWarning(const std::string& line) {
    Debug::LogWarning(line);
}
void Debugger::WriteError(const std::string& line) {
    Debug::LogError(line);
}

void Debugger::LogEvent(std::string_view, const Parameters& parameters) {
    if constexpr (enabled) WriteInfo(DictionaryToString(parameters));
}

void Debugger::LogBBEvent(std::string_view, const Parameters& parameters) {
    if constexpr (enabled) WriteInfo(DictionaryToString(parameters));
}

std::string Debugger::DictionaryToString(const Parameters& dictionary) {
    std::string out = "{";
    for (const auto& [key, value] : dictionary) {
        out += key;
        out += " : ";
        out += value;
        out += ", ";
    }
    // Takes off the separator left by the last pair, so "{a : 1, " becomes "{a : 1". The opening
    // brace stops the loop, which is how an empty dictionary comes out as "{}".
    while (!out.empty() && (out.back() == ',' || out.back() == ' '))
        out.pop_back();
    out += "}";
    return out;
}

}  // namespace AddOns
