/*
 * Holds the preferences in one map guarded by a mutex and turns it to and from a checksummed text.
 * The public getters and setters go through the Get and Set templates, and a setter marks the
 * store dirty only when something changed. Save makes the text under the lock, writes it outside
 * the lock and then clears the mark. Load empties the store, then tries the main file and after it
 * the backup. Parsing fills a separate map, which replaces the store's values only when the file
 * as a whole is accepted.
 */
#include "engine/prefs/PlayerPrefs.h"

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/io/PersistentData.h"
#include "engine/log/Debug.h"

// The file: a header line "velkaro-prefs 2 <FNV-1a of the rest, 16 hex digits>", then a
// JSON object with the sections "int", "float" and "string", each mapping keys to values.
// JSON holds only UTF-8 text and finite numbers, so keys and strings are written with
// '%' and every byte outside valid UTF-8 as %XX, and the non-finite floats as the texts
// "NaN", "Infinity" and "-Infinity". Version 1 files (raw text, no escapes) are still read.

namespace {
using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

// values and dirty are read and written with mutex held. It is not recursive, so code that holds
// it must not call a function that locks it again; SerialiseLocked therefore leaves the locking to
// its caller.
struct Store {
    std::mutex mutex;
    Values values;
    bool dirty = false;
};
// Built on first use, so a call made while other statics are still being set up finds a ready
// store.
Store& S() {
    static Store s;
    return s;
}

constexpr std::string_view kMagic = "velkaro-prefs ";
constexpr int kVersion = 2;

uint64_t Fnv1a(std::string_view data) {
    return engine::detail::ContentStamp::Of(data).hash;
}

// Length of the valid UTF-8 sequence at s[i] (RFC 3629: no overlong forms, no surrogates,
// nothing past U+10FFFF), or 0 when the byte there starts none.
size_t Utf8SequenceAt(std::string_view s, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char c = byte(i);
    if (c < 0x80) return 1;
    size_t n = 0;
    // lo and hi bound the second byte only; later bytes have the full range 80 to BF. The lead
    // bytes E0, ED, F0 and F4 narrow it: E0 80 80 is refused because after E0 the second byte must
    // be at least A0.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid, which also keeps the reads
    // below inside the view.
    if (i + n > s.size()) return 0;
    if (byte(i + 1) < lo || byte(i + 1) > hi) return 0;
    for (size_t k = 2; k < n; ++k)
        if (byte(i + k) < 0x80 || byte(i + k) > 0xBF) return 0;
    return n;
}

// Copies valid sequences whole and writes anything else one byte at a time, so after a bad byte
// the scan resumes at the very next one. "50%" becomes "50%25", and a lone byte FF becomes "%FF".
std::string Escape(std::string_view raw) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(raw.size());
    for (size_t i = 0; i < raw.size();) {
        // A literal '%' must be escaped too, or Unescape would take it for the start of an escape.
        size_t n = raw[i] == '%' ? 0 : Utf8SequenceAt(raw, i);
        if (n > 0) {
            out.append(raw.substr(i, n));
            i += n;
            continue;
        }
        const auto c = static_cast<unsigned char>(raw[i++]);
        out += '%';
        out += kHex[c >> 4];
        out += kHex[c & 0xF];
    }
    return out;
}

// Upper case only, as Escape writes it, so "%ff" counts as malformed.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The raw bytes of an escaped text; nothing for a '%' that starts no escape Escape writes.
std::optional<std::string> Unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            out += text[i];
            continue;
        }
        // Both digits must lie inside the text. "%4" has size 2, and 0 + 2 reaches it, so it is
        // refused; "%41" has size 3 and passes.
        if (i + 2 >= text.size()) return std::nullopt;
        int hi = HexDigit(text[i + 1]), lo = HexDigit(text[i + 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return out;
}

nlohmann::json FloatToJson(float f) {
    if (std::isnan(f)) return "NaN";
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    // Widening a float to double is exact, so narrowing the number on reading gives the same float
    // back.
    return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const nlohmann::json& v, int version) {
    if (v.is_number()) {
        // 1e39 is a valid double but lies past the largest float, about 3.4e38. Narrowing it would
        // be undefined behaviour, so such an entry is refused.
        const double d = v.get<double>();
        // Only a float's own range converts; a written float always lies inside it.
        if (!(std::fabs(d) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
        return static_cast<float>(d);
    }
    // In a version 1 file a text in the float section is refused, whatever it says.
    if (version >= 2 && v.is_string()) {
        const std::string& s = v.get_ref<const std::string&>();
        if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
        if (s == "Infinity") return std::numeric_limits<float>::infinity();
        if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

std::optional<int> IntFromJson(const nlohmann::json& v) {
    // Tested first because the library counts unsigned numbers as integers too, and a value of
    // 2^63 or more would not fit the int64_t read below. A number written as 3.0 is a float to the
    // library and passes neither test.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(u);
    }
    if (v.is_number_integer()) {
        const auto i = v.get<int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(i);
    }
    return std::nullopt;
}

// The caller holds the lock. The map and the library's objects both keep their keys sorted, so
// equal stores give the same text; Save depends on this when it compares two texts.
std::string SerialiseLocked() {
    nlohmann::json ints = nlohmann::json::object(), floats = nlohmann::json::object(),
                   strings = nlohmann::json::object();
    for (const auto& [k, v] : S().values) {
        std::string key = Escape(k);
        if (auto* i = std::get_if<int>(&v))
            ints[key] = *i;
        else if (auto* f = std::get_if<float>(&v))
            floats[key] = FloatToJson(*f);
        else
            strings[key] = Escape(std::get<std::string>(v));
    }
    nlohmann::json doc = {{"int", ints}, {"float", floats}, {"string", strings}};
    // In strict mode dump throws on invalid UTF-8. Escape has already turned keys and strings into
    // valid text, so they give it no cause to.
    std::string payload = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::strict);
    char header[64];
    // The sum covers the payload alone, byte for byte, so even a change of white space after the
    // header makes Parse refuse the file. The header takes 14 + 1 + 1 + 16 + 1 = 33 characters,
    // well inside the buffer.
    std::snprintf(header, sizeof header, "%.*s%d %016" PRIx64 "\n", static_cast<int>(kMagic.size()), kMagic.data(),
                  kVersion, Fnv1a(payload));
    return header + payload;
}

// Reads a whole file. False, with the reason, only when the file as a whole cannot be
// trusted (no header, a checksum that does not match, text that is not JSON); an entry
// that cannot be read is left out with an error and costs no other entry.
bool Parse(const std::string& data, Values& out, std::string& why) {
    size_t newline = data.find('\n');
    std::string_view head(data.data(), newline == std::string::npos ? data.size() : newline);
    int version = 0;
    // After the magic come exactly 18 characters: a version digit, a space and 16 hex digits. A
    // two-digit version, or a carriage return before the newline, makes the header count as
    // missing.
    if (newline != std::string::npos && head.substr(0, kMagic.size()) == kMagic && head.size() == kMagic.size() + 18 &&
        head[kMagic.size() + 1] == ' ') {
        char v = head[kMagic.size()];
        if (v == '1' || v == '2') version = v - '0';
    }
    if (version == 0) {
        why = "missing header";
        return false;
    }
    // Steps over the version digit and the space. The sums are compared as text, so hex digits in
    // upper case would not match.
    std::string_view sum = head.substr(kMagic.size() + 2);
    std::string payload = data.substr(newline + 1);
    char expected[32];
    std::snprintf(expected, sizeof expected, "%016" PRIx64, Fnv1a(payload));
    if (sum != expected) {
        why = "checksum mismatch";
        return false;
    }
    // With exceptions turned off, bad JSON yields a discarded value instead of a throw.
    nlohmann::json doc = nlohmann::json::parse(payload, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        why = "not a JSON object";
        return false;
    }
    auto leaveOut = [](const std::string& section, const std::string& key, const char* what) {
        Debug::LogError("Saved preference \"" + Escape(key) + "\" (" + section + ") " + what + "; it is left out");
    };
    auto readSection = [&](const char* section, auto&& readValue) {
        auto it = doc.find(section);
        // An absent section is no error; it just adds no values.
        if (it == doc.end()) return;
        if (!it->is_object()) {
            Debug::LogError(std::string("Saved preferences: the ") + section +
                            " section is not an object; it is left out");
            return;
        }
        for (const auto& [written, v] : it->items()) {
            // Version 1 keys are taken as they stand, so a '%' in one is an ordinary character.
            std::optional<std::string> key = version >= 2 ? Unescape(written) : std::optional<std::string>(written);
            if (!key) {
                leaveOut(section, written, "has a malformed key");
                continue;
            }
            readValue(*key, v);
        }
    };
    // The three sections fill one map in this order. If a file holds a key in several, the last
    // readable one wins: string over float over int. SerialiseLocked writes each key to one
    // section only.
    readSection("int", [&](const std::string& key, const nlohmann::json& v) {
        if (auto i = IntFromJson(v))
            out[key] = *i;
        else
            leaveOut("int", key, "is not a whole number in the int range");
    });
    readSection("float", [&](const std::string& key, const nlohmann::json& v) {
        if (auto f = FloatFromJson(v, version))
            out[key] = *f;
        else
            leaveOut("float", key, "is not a number in the float range");
    });
    readSection("string", [&](const std::string& key, const nlohmann::json& v) {
        std::optional<std::string> s;
        if (v.is_string())
            s = version >= 2 ? Unescape(v.get_ref<const std::string&>())
                             : std::optional<std::string>(v.get<std::string>());
        if (s)
            out[key] = std::move(*s);
        else
            leaveOut("string", key, "is not a text");
    });
    return true;
}

// Returns a copy made under the lock. A missing key and a value held as another type both give the
// fallback. The map's std::less<> lets find take the view without building a string.
template <class T>
T Get(std::string_view key, T fallback) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) return fallback;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return fallback;
}

// Plain == would take a stored 0 and a new -0 for the same and lose the sign. It would also find
// NaN different from itself, so setting NaN again would mark the store dirty each time.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_same_v<T, float>)
        return (std::isnan(a) && std::isnan(b)) || (a == b && std::signbit(a) == std::signbit(b));
    else
        return a == b;
}

// Setting the value already held leaves dirty alone, so it causes no file write. The type counts
// as part of the value: an int 1 replaced by a float 1 is a change.
template <class T>
void Set(std::string_view key, T value) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    if (it == S().values.end()) {
        S().values.emplace(std::string(key), Value(std::move(value)));
    } else {
        if (const T* v = std::get_if<T>(&it->second); v && SameValue(*v, value)) return;
        it->second = Value(std::move(value));
    }
    S().dirty = true;
}

// Loads one file's values into the store; the reason when the file cannot be trusted.
bool TryLoad(const std::string& text, std::string& why) {
    // Parsed before the lock is taken, and a refused file leaves the store as it was. dirty is not
    // touched here, because Load sets it before it turns to the backup.
    Values parsed;
    if (!Parse(text, parsed, why)) return false;
    std::lock_guard lock(S().mutex);
    S().values = std::move(parsed);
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

// True whatever type the key holds, so a getter of another type can still return its default.
bool PlayerPrefs::HasKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    return S().values.find(key) != S().values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    std::lock_guard lock(S().mutex);
    auto it = S().values.find(key);
    // Deleting an absent key changes nothing, so the store does not become dirty.
    if (it == S().values.end()) return;
    S().values.erase(it);
    S().dirty = true;
}

void PlayerPrefs::DeleteAll() {
    std::lock_guard lock(S().mutex);
    S().values.clear();
    // Set even when the store was already empty.
    S().dirty = true;
}

std::string PlayerPrefs::Serialise() {
    std::lock_guard lock(S().mutex);
    return SerialiseLocked();
}

// On success the store counts as saved, so Save writes nothing until the next change. On failure
// both the values and dirty stay as they were.
bool PlayerPrefs::Deserialise(const std::string& data) {
    Values parsed;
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
        // The lock covers only the making of the text, so other threads can use the store during
        // the slower file write.
        std::lock_guard lock(S().mutex);
        if (!S().dirty) return;
        data = SerialiseLocked();
    }
    // dirty stays set here and after a failed write, so a later Save tries again.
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
    const std::string name = FileName();
    const std::string backup = name + ".bak";
    std::string why;
    // A main file that parses ends the load here. One that is damaged, unreadable or missing
    // beside a backup leads on to the backup. With neither file there is nothing to recover, and
    // dirty stays false.
    if (auto main = PersistentData::Read(name)) {
        if (TryLoad(*main, why)) {
            PersistentData::ConfirmWhole(name, *main);
            return;
        }
        Debug::LogError("Saved preferences are damaged (" + why + "); reading the backup");
    } else if (PersistentData::Exists(name)) {
        Debug::LogError("Saved preferences cannot be read; reading the backup");
    } else if (PersistentData::Exists(backup)) {
        Debug::LogError("Saved preferences are missing; reading the backup");
    } else {
        return;  // a fresh install
    }
    // The damaged or missing file is never kept as the backup: the next save writes a
    // whole file in its place and leaves the backup as it is.
    {
        // Makes the next Save rewrite the main file even if no value changes after the backup is
        // loaded.
        std::lock_guard lock(S().mutex);
        S().dirty = true;
    }
    if (auto bak = PersistentData::Read(backup)) {
        if (TryLoad(*bak, why)) return;
        Debug::LogError("The preferences backup is damaged too (" + why + "); starting with empty preferences");
    } else {
        Debug::LogError("No preferences backup; starting with empty preferences");
    }
}

// dirty is cleared along with the values; left set, it would make the next Save write the empty
// store over the file.
void PlayerPrefs::ResetInMemory() {
    std::lock_guard lock(S().mutex);
    S().values.clear();
    S().dirty = false;
}

bool PlayerPrefs::dirty() {
    std::lock_guard lock(S().mutex);
    return S().dirty;
}
