#pragma once
// The engine's log: three levels, a capture sink for tests and a global off switch.
//
// Debug::SetLogEnabled(false) silences the console (the game does this when the race
// scene is created); a LogCapture still records every entry, so tests can assert on
// what was logged whatever the switch says.

#include <exception>
#include <string>
#include <string_view>
#include <vector>

enum class LogType { Log = 0, Warning = 1, Error = 2 };

struct LogEntry {
    LogType type = LogType::Log;
    std::string message;
};

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogException(const std::exception& e, std::string_view context = {});
    static void Write(LogType type, std::string_view message);

    // The game-facing switch: false turns all console output off.
    static bool logEnabled();
    static void SetLogEnabled(bool enabled);

    // Whether log lines are echoed to stderr at all (tests turn this off) and the
    // lowest level echoed.
    static void SetConsoleOutput(bool enabled, LogType minimum = LogType::Log);
};

// Records every log entry written while it lives (nested captures each see all entries).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> entries() const;
    // Entries of the type whose message contains the text.
    int Count(LogType type, std::string_view contains = {}) const;
    bool Contains(LogType type, std::string_view contains) const { return Count(type, contains) > 0; }
    bool ContainsExactly(LogType type, std::string_view message) const;
    void Clear();

private:
    friend class Debug;
    void Record(LogType type, std::string_view message);
    std::vector<LogEntry> _entries;
};
