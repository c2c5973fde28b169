/*
 * Passes each message to the live captures and, if the settings allow, to stderr. The level
 * functions all end in Write, which holds one mutex for the whole delivery, so lines from
 * different threads do not mix. A LogCapture registers itself on construction and leaves on
 * destruction, and its readers take the same mutex because any logging thread may be adding
 * entries.
 */
#include "engine/log/Debug.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace {
std::mutex& LogMutex() {
    static std::mutex m;
    return m;
}
struct LogState {
    bool enabled = true;
    bool console = true;
    LogType minimum = LogType::Log;
    std::vector<LogCapture*> captures;
};
LogState& State() {
    static LogState s;
    return s;
}
const char* Prefix(LogType t) {
    switch (t) {
        case LogType::Warning:
            return "[warning] ";
        case LogType::Error:
            return "[error] ";
        default:
            return "[info] ";
    }
}
}  // namespace

void Debug::Write(LogType type, std::string_view message) {
    std::lock_guard lock(LogMutex());
    LogState& s = State();
    // Captures come before the console checks, so they also get what the console drops. Record
    // takes no lock of its own: Write already holds the mutex, which is not recursive.
    for (LogCapture* c : s.captures)
        c->Record(type, message);
    if (s.enabled && s.console && type >= s.minimum) {
        // A string_view need not end in a null, so its length is passed as the precision.
        std::fprintf(stderr, "%s%.*s\n", Prefix(type), static_cast<int>(message.size()), message.data());
    }
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception& e, std::string_view context) {
    std::string msg;
    if (!context.empty()) {
        msg.append(context);
        msg.append(": ");
    }
    msg.append(e.what());
    Write(LogType::Error, msg);
}

bool Debug::logEnabled() {
    std::lock_guard lock(LogMutex());
    return State().enabled;
}

void Debug::SetLogEnabled(bool enabled) {
    std::lock_guard lock(LogMutex());
    State().enabled = enabled;
}

void Debug::SetConsoleOutput(bool enabled, LogType minimum) {
    std::lock_guard lock(LogMutex());
    State().console = enabled;
    State().minimum = minimum;
}

// The list holds a bare pointer, so the object must stay at its address until the destructor
// removes it.
LogCapture::LogCapture() {
    std::lock_guard lock(LogMutex());
    State().captures.push_back(this);
}

LogCapture::~LogCapture() {
    std::lock_guard lock(LogMutex());
    auto& v = State().captures;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

void LogCapture::Record(LogType type, std::string_view message) {
    _entries.push_back({type, std::string(message)});
}

// Returns a copy made under the lock, so the caller can walk it while other threads log.
std::vector<LogEntry> LogCapture::entries() const {
    std::lock_guard lock(LogMutex());
    return _entries;
}

// An empty text is found in every message, so the default argument counts all entries of the type.
int LogCapture::Count(LogType type, std::string_view contains) const {
    std::lock_guard lock(LogMutex());
    int n = 0;
    for (const LogEntry& e : _entries)
        if (e.type == type && e.message.find(contains) != std::string::npos) ++n;
    return n;
}

bool LogCapture::ContainsExactly(LogType type, std::string_view message) const {
    std::lock_guard lock(LogMutex());
    for (const LogEntry& e : _entries)
        if (e.type == type && e.message == message) return true;
    return false;
}

void LogCapture::Clear() {
    std::lock_guard lock(LogMutex());
    _entries.clear();
}
