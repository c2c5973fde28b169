#pragma once
// The persistent data folder and safe file replacement inside it.
//
// The folder is, in order of preference: the one set from the command line
// (--data-dir), the VELKARO_DATA_DIR environment variable, $XDG_DATA_HOME/velkaro, or
// ~/.local/share/velkaro. It is never empty and never "/". File names handed to this
// class are plain names inside the folder: anything with a separator or ".." is refused,
// so nothing outside the folder can be written or deleted.

#include <optional>
#include <string>
#include <string_view>

class PersistentData {
public:
    // Resolves and creates the folder. Returns false (with an error logged) when the
    // chosen path is unusable; the folder then stays unset.
    static bool Configure(const std::string& explicitDir = {});
    static const std::string& folder();
    static bool configured();

    // Full path of a file in the folder, or nothing for an unsafe name.
    static std::optional<std::string> PathFor(std::string_view fileName);
    static bool IsSafeFileName(std::string_view fileName);

    // Writes to a temporary file, flushes and syncs it, keeps the current file as
    // "<name>.bak", then renames the new one into place and syncs the folder.
    static bool AtomicWrite(std::string_view fileName, std::string_view contents);
    static std::optional<std::string> Read(std::string_view fileName);
    static bool Exists(std::string_view fileName);
    static bool Remove(std::string_view fileName);

    static void Reset();
};

namespace engine::detail {
// The same atomic replacement for a full path (used by the folder and by tests).
bool AtomicWriteFile(const std::string& path, std::string_view contents, bool keepBackup);
std::optional<std::string> ReadFile(const std::string& path);
}  // namespace engine::detail
