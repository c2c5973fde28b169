#include "engine/prefs/PlayerPrefs.h"

#include <cinttypes>
#include <cstdio>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/io/PersistentData.h"
#include "engine/log/Debug.h"

namespace {
using Value = std::variant<int, float, std::string>;

struct Store {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> values;
    bool dirty = false;
};
Store& S() {
    static Store s;
    return s;
}

constexpr const char* kHeader = "velkaro-prefs 1 ";

uint64_t Fnv1a(std::string_view data) {
    uint64_t h = 1469598103934665603ull;
    for (unsigned char c : data)
        h = (h ^ c) * 1099511628211ull;
    return h;
}

template <class T>
T Get(std::string_view key, T fallback) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

template <class T>
void Set(std::string_view key, T value) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) {
        S().values.emplace(std::string(key), Value(std::move(value)));
    } else {
        if (const T* v = std::get_if<T>(&it->second); v && *v == value) return;
        it->second = Value(std::move(value));
    }
    S().dirty = true;
}

std::string SerialiseLocked() {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [k, v] : S().values) {
        if (auto* i = std::get_if<int>(&v))
            ints[k] = *i;
        else if (auto* f = std::get_if<float>(&v))
            floats[k] = *f;
        else
            strings[k] = std::get<std::string>(v);
    }
    nlohmann::json doc = {{"int", ints}, {"float", floats}, {"string", strings}};
    std::string payload = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
    char header[64];
    std::snprintf(header, sizeof header, "%s%016" PRIx64 "\n", kHeader, Fnv1a(payload));
    return header + payload;
}

bool Parse(const std::string& data, std::map<std::string, Value, std::less<>>& out, std::string& why) {
    size_t newline = data.find('\n');
    std::string_view head(data.data(), newline == std::string::npos ? data.size() : newline);
    if (newline == std::string::npos || head.rfind(kHeader, 0) != 0) {
        why = "missing header";
        return false;
    }
    std::string_view sum = head.substr(std::string_view(kHeader).size());
    std::string payload = data.substr(newline + 1);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%016" PRIx64, Fnv1a(payload));
    if (sum != expected) {
        why = "checksum mismatch";
        return false;
    }
    try {
        nlohmann::json doc = nlohmann::json::parse(payload);
        for (const auto& [k, v] : doc.at("int").items())
            out[k] = v.get<int>();
        for (const auto& [k, v] : doc.at("float").items())
            out[k] = v.get<float>();
        for (const auto& [k, v] : doc.at("string").items())
            out[k] = v.get<std::string>();
    } catch (const std::exception& e) {
        why = e.what();
        return false;
    }
    return true;
}
}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    return Get<int>(key, defaultValue);
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    Set<int>(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Get<float>(key, defaultValue);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Set<float>(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Set<std::string>(key, std::string(value));
}

bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    return S().values.find(key) != S().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) return;
    S().values.erase(it);
    S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    S().values.clear();
    S().dirty = true;
}

std::string PlayerPrefs::Serialise() {
    std::lock_guard lock(S().mutex);
    return SerialiseLocked();
}

bool PlayerPrefs::Deserialise(const std::string& data) {
    std::map<std::string, Value, std::less<>> parsed;
    std::string why;
    if (!Parse(data, parsed, why)) return false;
    std::lock_guard lock(S().mutex);
    S().values = std::move(parsed);
    S().dirty = false;
    return true;
}

void PlayerPrefs::Save() {
    std::string data;
    {
        std::lock_guard lock(S().mutex);
        if (!S().dirty) return;
        data = SerialiseLocked();
    }
    if (!PersistentData::configured()) return;
    if (PersistentData::AtomicWrite(FileName(), data)) {
        std::lock_guard lock(S().mutex);
        // Anything set while writing stays dirty only if it changed the text.
        if (SerialiseLocked() == data) S().dirty = false;
    }
}

void PlayerPrefs::Load() {
    ResetInMemory();
    if (!PersistentData::configured()) return;
    std::string name = FileName();
    auto main = PersistentData::Read(name);
    if (!main) return;  // a fresh install
    std::map<std::string, Value, std::less<>> parsed;
    std::string why;
    if (Parse(*main, parsed, why)) {
        std::lock_guard lock(S().mutex);
        S().values = std::move(parsed);
        return;
    }
    Debug::LogError("Saved preferences are damaged (" + why + "); reading the backup");
    if (auto bak = PersistentData::Read(name + ".bak")) {
        parsed.clear();
        if (Parse(*bak, parsed, why)) {
            std::lock_guard lock(S().mutex);
            S().values = std::move(parsed);
            // The next save writes a whole file again.
            S().dirty = true;
            return;
        }
        Debug::LogError("The preferences backup is damaged too (" + why + "); starting with empty preferences");
    } else {
        Debug::LogError("No preferences backup; starting with empty preferences");
    }
    std::lock_guard lock(S().mutex);
    S().dirty = true;
}

void PlayerPrefs::ResetInMemory() {
    std::lock_guard lock(S().mutex);
    S().values.clear();
    S().dirty = false;
}

bool PlayerPrefs::dirty() {
    std::lock_guard lock(S().mutex);
    return S().dirty;
}
