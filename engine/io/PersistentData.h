#pragma once
// The persistent data folder and safe file replacement inside it.
//
// The folder is, in order of preference: the one set from the command line
// (--data-dir), the VELKARO_DATA_DIR environment variable, $XDG_DATA_HOME/velkaro, or
// ~/.local/share/velkaro. It is never empty and never "/". File names handed to this
// class are plain names inside the folder: anything with a separator or ".." is refused,
// so nothing outside the folder can be written or deleted.
//
// Each file may keep its previous version as "<name>.bak". The backup is only ever
// replaced by a version known to be whole: the one this run last wrote, or the one a
// reader last confirmed after checking it. It is replaced atomically and never removed,
// so at every instant at least one whole version of a file is on disk.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class PersistentData {
public:
    // Resolves and creates the folder. Returns false (with an error logged) when the
    // chosen path is unusable; the folder then stays unset. Forgets which files are known whole.
    static bool Configure(const std::string& explicitDir = {});
    static const std::string& folder();
    static bool configured();

    // Full path of a file in the folder, or nothing for an unsafe name.
    static std::optional<std::string> PathFor(std::string_view fileName);
    static bool IsSafeFileName(std::string_view fileName);

    // Writes to a temporary file, flushes and syncs it, keeps the current file as
    // "<name>.bak" when it is still the version known whole, then renames the new one
    // into place and syncs the folder. False (logged) when the new version is not in place.
    static bool AtomicWrite(std::string_view fileName, std::string_view contents);
    // A reader that has checked the file it read says so: these contents may become the backup.
    static void ConfirmWhole(std::string_view fileName, std::string_view contents);
    static std::optional<std::string> Read(std::string_view fileName);
    static bool Exists(std::string_view fileName);
    static bool Remove(std::string_view fileName);

    static void Reset();
};

namespace engine::detail {

// The moments of an atomic replacement, in order; tests stop a process at each.
enum class AtomicWriteStep {
    TempCreated,
    TempHalfWritten,
    TempSynced,
    BackupLinked,
    BackupReplaced,
    MainReplaced,
    FolderSynced,
};
inline constexpr int kAtomicWriteStepCount = 7;
using AtomicWriteHook = void (*)(AtomicWriteStep);
// Called after each step of every atomic replacement (null: none).
void SetAtomicWriteHook(AtomicWriteHook hook);

// A version of a file's contents: its size and a 64-bit FNV-1a hash.
struct ContentStamp {
    uint64_t size = 0;
    uint64_t hash = 0;
    bool operator==(const ContentStamp&) const = default;
    static ContentStamp Of(std::string_view contents);
};

// The same atomic replacement for a full path (used by the folder and by tests). When
// wholePrevious is given and the file at path still holds that version, it becomes the
// backup first; otherwise the backup is left as it is.
bool AtomicWriteFile(const std::string& path, std::string_view contents,
                     const std::optional<ContentStamp>& wholePrevious = std::nullopt);
std::optional<std::string> ReadFile(const std::string& path);

}  // namespace engine::detail
