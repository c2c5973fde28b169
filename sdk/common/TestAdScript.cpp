/*
 * Keeps ad settings as layers of JSON fields and resolves them into an AdBehaviour on request. The
 * setters and the file loader merge fields into the default, format and unit layers. Peek starts
 * from the struct's built-in values, applies the layers in that order and lets a queued fill
 * result override the fill flag; Next does the same and uses that result up. Text from a file
 * passes CheckedLayer first, which logs and drops bad fields, while Apply tests types again
 * because the setters take JSON as it comes.
 */
#include "sdk/common/TestAdScript.h"

#include <limits>

#include "engine/data/AssetReader.h"
#include "engine/io/PersistentData.h"
#include "engine/log/Debug.h"

namespace sdk::testads {

namespace {
// Merges field by field, so earlier fields survive unless they are named again: {"fill": false}
// followed by {"revenue": 2} leaves both set. Anything but an object changes nothing.
void Merge(nlohmann::json& into, const nlohmann::json& fields) {
    if (!fields.is_object()) return;
    for (auto it = fields.begin(); it != fields.end(); ++it)
        into[it.key()] = it.value();
}

void Warn(const AssetError& e, const char* what) {
    Debug::LogWarning(std::string(e.what()) + "; " + what);
}

// The fields of one layer of a settings file that hold what they should.
nlohmann::json CheckedLayer(const AssetNode& layer) {
    nlohmann::json out = nlohmann::json::object();
    if (!layer.IsObject()) {
        // Fail is called and caught on the spot, just to get its message for the warning.
        try {
            layer.Fail("expected an object of ad settings");
        } catch (const AssetError& e) {
            Warn(e, "it is left out");
        }
        return out;
    }
    for (const auto& [key, value] : layer.json().items()) {
        // The try sits inside the loop so that one bad field does not cost the others: in
        // {"revenue": -1, "showSeconds": 3} only revenue is dropped.
        try {
            AssetNode f = layer[key];
            if (key == "fill" || key == "showFails") {
                // The result is not needed; the call is made for its type check.
                f.AsBool();
            } else if (key == "loadLatency" || key == "showSeconds" || key == "rewardDelay" || key == "revenue" ||
                       key == "refreshSeconds") {
                if (!value.is_number()) f.Fail(std::string("expected a number, got ") + value.type_name());
                if (value.get<double>() < 0.0) f.Fail("expected 0 or more");
            } else if (key == "valueMicros") {
                f.AsInt64();
            } else if (key == "currency" || key == "networkName") {
                f.AsString();
            } else if (key == "reward") {
                std::string r = f.AsString();
                if (r != "beforeClose" && r != "afterClose" && r != "none") f.Fail("unknown value \"" + r + "\"");
            }
            // The raw JSON value is kept, not a converted one. A key that no branch names is kept
            // as well, unchecked, but Apply never looks it up.
            out[key] = value;
        } catch (const AssetError& e) {
            Warn(e, "the field is left out");
        }
    }
    return out;
}
}  // namespace

void TestAdScript::Apply(AdBehaviour& b, const nlohmann::json& f) {
    // An absent or non-numeric field leaves the target alone, so the value of the layer below
    // shows through.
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
    // The parser stores non-negative integers as unsigned, so a value may be too big for long
    // long. For example 9223372036854775808, one more than LLONG_MAX, is skipped here instead of
    // turning negative in the conversion.
    if (f.contains("valueMicros") && f["valueMicros"].is_number_integer() &&
        !(f["valueMicros"].is_number_unsigned() &&
          f["valueMicros"].get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX)))
        b.valueMicros = f["valueMicros"].get<long long>();
    if (f.contains("currency") && f["currency"].is_string()) b.currency = f["currency"].get<std::string>();
    if (f.contains("networkName") && f["networkName"].is_string()) b.networkName = f["networkName"].get<std::string>();
    if (f.contains("reward") && f["reward"].is_string()) {
        std::string r = f["reward"].get<std::string>();
        // Any other text leaves the reward timing of the lower layers in place.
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
    // Later calls win. If the format layer says fill false, the unit layer does not mention fill
    // and the unit's queue starts with true, the result is fill true.
    Apply(b, _default);
    if (auto it = _formats.find(format); it != _formats.end()) Apply(b, it->second);
    if (auto it = _units.find(unit); it != _units.end()) Apply(b, it->second);
    // Reads the front without removing it, so repeated peeks agree with each other and with the
    // following Next.
    if (auto it = _fills.find(unit); it != _fills.end() && !it->second.empty()) b.fill = it->second.front();
    return b;
}

AdBehaviour TestAdScript::Next(std::string_view format, std::string_view unit) {
    AdBehaviour b = Peek(format, unit);
    // Removed only after Peek has read it. With false and true queued, two calls return those in
    // turn, and from the third on the layers decide again.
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
    // Added behind results not yet taken, so a second call extends the sequence rather than
    // restarting it.
    q.insert(q.end(), fills.begin(), fills.end());
}

bool TestAdScript::LoadFile(std::string_view fileName) {
    auto text = PersistentData::Read(fileName);
    if (!text) return false;
    return LoadText(*text, std::string(fileName));
}

bool TestAdScript::LoadText(const std::string& text, const std::string& fileLabel) {
    try {
        AssetNode root = AssetNode::Parse(text, fileLabel);
        if (!root.IsObject()) root.Fail("not a JSON object");
        // Loading adds to the layers already present; call Clear first when the file should stand
        // alone.
        if (root.Has("default")) SetDefault(CheckedLayer(root["default"]));
        // A named group of layers: "formats" and "units".
        auto layers = [&](const char* group, auto&& set) {
            if (!root.Has(group)) return;
            AssetNode g = root[group];
            if (!g.IsObject()) {
                // This error is built for its text and never thrown, so a malformed group is
                // skipped and the rest of the file still loads.
                Warn(AssetError(g.file() + ": " + g.path() + ": expected an object"), "it is left out");
                return;
            }
            for (const auto& [name, value] : g.json().items())
                set(name, CheckedLayer(g[name]));
        };
        layers("formats", [&](const std::string& name, const nlohmann::json& f) { SetFormat(name, f); });
        layers("units", [&](const std::string& name, const nlohmann::json& f) { SetUnit(name, f); });
        if (root.Has("fillSequence") && root["fillSequence"].IsObject()) {
            AssetNode sequences = root["fillSequence"];
            for (const auto& [unit, value] : sequences.json().items()) {
                AssetNode list = sequences[unit];
                std::vector<bool> fills;
                try {
                    if (!list.IsArray()) list.Fail("expected a list of true or false");
                    for (size_t i = 0; i < list.size(); ++i)
                        fills.push_back(list.At(i).AsBool());
                } catch (const AssetError& e) {
                    Warn(e, "the sequence is left out");
                    // One bad entry drops the unit's whole list, including the good entries before
                    // it, because a shortened list would give later loads the wrong results.
                    continue;
                }
                QueueFills(unit, fills);
            }
        }
    } catch (const AssetError& e) {
        Warn(e, "the test ads keep their defaults");
        return false;
    }
    return true;
}

// Afterwards Peek returns the built-in values of AdBehaviour until something is set again.
void TestAdScript::Clear() {
    _default = nlohmann::json::object();
    _formats.clear();
    _units.clear();
    _fills.clear();
}

}  // namespace sdk::testads
