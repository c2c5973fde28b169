#pragma once
// Saved key-value preferences: ints, floats and strings under string keys.
//
// Values live in memory. They are written to "playerprefs.dat" in the persistent data
// folder on Save, when the application is paused and when it quits; the write is atomic
// and keeps the previous whole file as a backup. A damaged, unreadable or missing file
// falls back to the backup, then to an empty store, with an error logged; an entry that
// cannot be read is left out on its own. Every value round-trips exactly: strings byte
// for byte (whatever their encoding), floats including NaN and the infinities. A key
// holds one value of one type: setting it with another type replaces it, and reading it
// as another type gives the default.

#include <string>
#include <string_view>

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the store now if anything changed since the last write.
    static void Save();

    // Engine side.
    static void Load();
    static const char* FileName() { return "playerprefs.dat"; }
    // Forgets every value without touching the file.
    static void ResetInMemory();
    static bool dirty();
    // Serialised form of the store, as written to the file.
    static std::string Serialise();
    // Parses a serialised store; false for a damaged file (entries that cannot be read
    // are left out, with an error logged, and do not make it false).
    static bool Deserialise(const std::string& data);
};
