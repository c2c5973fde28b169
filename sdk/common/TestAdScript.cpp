#include "sdk/common/TestAdScript.h"

#include "engine/io/PersistentData.h"
#include "engine/log/Debug.h"

namespace sdk::testads {

namespace {
void Merge(nlohmann::json& into, const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        into[it.key()] = it.value();
}
}  // namespace

void TestAdScript::Apply(AdBehaviour& b, const nlohmann::json& f) {
    auto num = [&](const char* key, double& out) {
        if (f.contains(key) && f[key].is_number()) out = f[key].get<double>();
    };
    if (f.contains("fill") && f["fill"].is_boolean()) b.fill = f["fill"].get<bool>();
    if (f.contains("showFails") && f["showFails"].is_boolean()) b.showFails = f["showFails"].get<bool>();
    num("loadLatency", b.loadLatency);
    num("showSeconds", b.showSeconds);
    num("rewardDelay", b.rewardDelay);
    num("revenue", b.revenue);
    num("refreshSeconds", b.refreshSeconds);
    if (f.contains("valueMicros") && f["valueMicros"].is_number_integer())
        b.valueMicros = f["valueMicros"].get<long long>();
    if (f.contains("currency") && f["currency"].is_string()) b.currency = f["currency"].get<std::string>();
    if (f.contains("networkName") && f["networkName"].is_string()) b.networkName = f["networkName"].get<std::string>();
    if (f.contains("reward") && f["reward"].is_string()) {
        std::string r = f["reward"].get<std::string>();
        if (r == "beforeClose")
            b.reward = RewardTiming::BeforeClose;
        else if (r == "afterClose")
            b.reward = RewardTiming::AfterClose;
        else if (r == "none")
            b.reward = RewardTiming::None;
    }
}

AdBehaviour TestAdScript::Peek(std::string_view format, std::string_view unit) const {
    AdBehaviour b;
    Apply(b, _default);
    if (auto it = _formats.find(format); it != _formats.end()) Apply(b, it->second);
    if (auto it = _units.find(unit); it != _units.end()) Apply(b, it->second);
    if (auto it = _fills.find(unit); it != _fills.end() && !it->second.empty()) b.fill = it->second.front();
    return b;
}

AdBehaviour TestAdScript::Next(std::string_view format, std::string_view unit) {
    AdBehaviour b = Peek(format, unit);
    if (auto it = _fills.find(unit); it != _fills.end() && !it->second.empty()) it->second.pop_front();
    return b;
}

void TestAdScript::SetDefault(const nlohmann::json& fields) {
    Merge(_default, fields);
}
void TestAdScript::SetFormat(const std::string& format, const nlohmann::json& fields) {
    Merge(_formats[format], fields);
}
void TestAdScript::SetUnit(const std::string& unit, const nlohmann::json& fields) {
    Merge(_units[unit], fields);
}
void TestAdScript::QueueFills(const std::string& unit, const std::vector<bool>& fills) {
    auto& q = _fills[unit];
    q.insert(q.end(), fills.begin(), fills.end());
}

bool TestAdScript::LoadFile(std::string_view fileName) {
    auto text = PersistentData::Read(fileName);
    if (!text) return false;
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        Debug::LogWarning(std::string(fileName) + ": not a JSON object; the test ads keep their defaults");
        return false;
    }
    if (j.contains("default")) SetDefault(j["default"]);
    if (j.contains("formats") && j["formats"].is_object())
        for (auto it = j["formats"].begin(); it != j["formats"].end(); ++it)
            SetFormat(it.key(), it.value());
    if (j.contains("units") && j["units"].is_object())
        for (auto it = j["units"].begin(); it != j["units"].end(); ++it)
            SetUnit(it.key(), it.value());
    if (j.contains("fillSequence") && j["fillSequence"].is_object())
        for (auto it = j["fillSequence"].begin(); it != j["fillSequence"].end(); ++it) {
            std::vector<bool> fills;
            if (it.value().is_array())
                for (const auto& v : it.value())
                    if (v.is_boolean()) fills.push_back(v.get<bool>());
            QueueFills(it.key(), fills);
        }
    return true;
}

void TestAdScript::Clear() {
    _default = nlohmann::json::object();
    _formats.clear();
    _units.clear();
    _fills.clear();
}

}  // namespace sdk::testads
