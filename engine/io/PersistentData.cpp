/*
 * Keeps named files in one folder and replaces them by rename, so a reader finds either the old or
 * the new contents under a name. AtomicWrite resolves the name with PathFor, looks up the stamp of
 * the version last known whole and passes both to AtomicWriteFile, which writes a temporary file,
 * may turn the current file into the backup and then renames the new one into place. The folder
 * and the stamps are shared by all callers, and the stamps' mutex is released during file work.
 * Configure has to succeed before a name resolves to a path.
 */
#include "engine/io/PersistentData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <mutex>

#include "engine/log/Debug.h"

namespace fs = std::filesystem;
using engine::detail::AtomicWriteStep;
using engine::detail::ContentStamp;

namespace {
// The transparent comparator std::less<> lets the map be searched with a string_view without
// building a string first.
struct FolderState {
    std::string folder;
    // The version of each file known whole: written by this run or confirmed by its reader.
    std::map<std::string, ContentStamp, std::less<>> whole;
};
std::mutex& StateMutex() {
    static std::mutex m;
    return m;
}
FolderState& State() {
    static FolderState s;
    return s;
}

engine::detail::AtomicWriteHook g_hook = nullptr;

void Reached(AtomicWriteStep step) {
    if (g_hook) g_hook(step);
}

// An empty variable counts as unset, and a relative XDG_DATA_HOME is passed over in favour of
// HOME. An empty result means no folder could be chosen, which Configure reports.
std::string DefaultFolder() {
    if (const char* env = std::getenv("VELKARO_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::string(xdg) + "/velkaro";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velkaro";
    return {};
}

// write may take fewer bytes than asked, so the loop goes on from where it stopped: with 10 left
// and 4 taken, p moves on by 4 and 6 remain. A call interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// A rename changes the directory, and syncing the file itself does not cover that. Errors are
// ignored because the new file is already in place by then.
void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// Writes a new file under tmp and syncs it; false (logged, tmp removed) on any failure.
bool WriteSynced(const std::string& tmp, std::string_view contents, bool reportSteps) {
    // O_TRUNC empties a temporary file left behind by a stopped run.
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError("Cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    if (reportSteps) Reached(AtomicWriteStep::TempCreated);
    // The write is split so that the hook can run while the file is incomplete; 5 bytes go out as
    // 2 and then 3.
    const size_t half = contents.size() / 2;
    bool ok = WriteAll(fd, contents.substr(0, half));
    if (ok && reportSteps) Reached(AtomicWriteStep::TempHalfWritten);
    // The sync must succeed before the caller renames the file, or a power loss could leave the
    // final name on data that never reached the disk.
    ok = ok && WriteAll(fd, contents.substr(half)) && ::fsync(fd) == 0;
    // Saved at once, since close and unlink may change errno before it is logged.
    const int error = errno;
    ::close(fd);
    if (!ok) {
        Debug::LogError("Cannot write " + tmp + ": " + std::strerror(error));
        ::unlink(tmp.c_str());
        return false;
    }
    if (reportSteps) Reached(AtomicWriteStep::TempSynced);
    return true;
}

// Makes "<path>.bak" the file now at path, which the caller has found to be the whole
// version. The old backup is replaced by a rename, never removed first, so a stop at any
// point leaves either backup in place.
void KeepAsBackup(const std::string& path, const std::string& current) {
    const std::string bak = path + ".bak";
    const std::string staged = bak + ".tmp";
    ::unlink(staged.c_str());  // a stage left by a stopped run
    // link refuses a name that already exists, so it cannot replace the backup directly; it makes
    // a staged name that the rename below moves over it. Both names then share the same data, and
    // replacing the main file later leaves the backup on the old version.
    if (::link(path.c_str(), staged.c_str()) != 0) {
        // Without hard links the verified contents are written out instead.
        if (!WriteSynced(staged, current, false)) return;
    }
    Reached(AtomicWriteStep::BackupLinked);
    // A failure here only costs the newer backup: the caller still goes on to replace the main
    // file.
    if (::rename(staged.c_str(), bak.c_str()) != 0) {
        Debug::LogError("Cannot replace " + bak + ": " + std::strerror(errno));
        ::unlink(staged.c_str());
        return;
    }
    Reached(AtomicWriteStep::BackupReplaced);
}
}  // namespace

namespace engine::detail {

void SetAtomicWriteHook(AtomicWriteHook hook) {
    g_hook = hook;
}

ContentStamp ContentStamp::Of(std::string_view contents) {
    uint64_t h = 1469598103934665603ull;
    // unsigned char keeps bytes above 127 from being sign-extended into the upper bits. The
    // multiplication wraps modulo 2 to the 64th, which is defined for unsigned types.
    for (unsigned char c : contents)
        h = (h ^ c) * 1099511628211ull;
    return {contents.size(), h};
}

bool AtomicWriteFile(const std::string& path, std::string_view contents,
                     const std::optional<ContentStamp>& wholePrevious) {
    const std::string tmp = path + ".tmp";
    // The new contents are complete on disk before the backup or the main file is touched, so a
    // failure here leaves both as they were.
    if (!WriteSynced(tmp, contents, true)) return false;
    if (wholePrevious) {
        // The file is kept as the backup only while it still is the version known whole;
        // anything else there (damaged, replaced, gone) must not push out the backup.
        std::optional<std::string> current = ReadFile(path);
        if (current && ContentStamp::Of(*current) == *wholePrevious) KeepAsBackup(path, *current);
    }
    // Rename swaps the name in one step. If it fails, the old file is still at path and only the
    // temporary one is removed.
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Debug::LogError("Cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    Reached(AtomicWriteStep::MainReplaced);
    SyncDirectory(fs::path(path).parent_path().string());
    Reached(AtomicWriteStep::FolderSynced);
    return true;
}

// An empty file gives an empty string; no value means that it could not be opened or read, or is
// not a regular file.
std::optional<std::string> ReadFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    // A directory can be opened read-only too, so the type is checked on the open descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    char buffer[16384];
    while (true) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        // An error partway drops the bytes already gathered, so a partial file is not returned as
        // if it were complete.
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return out;
}

}  // namespace engine::detail

bool PersistentData::Configure(const std::string& explicitDir) {
    std::string dir = explicitDir.empty() ? DefaultFolder() : explicitDir;
    {
        std::lock_guard lock(StateMutex());
        // Stamps are keyed by bare file name, so those from an earlier folder must not vouch for
        // files in the new one.
        State().whole.clear();
    }
    if (dir.empty()) {
        Debug::LogError("No persistent data folder: set --data-dir or VELKARO_DATA_DIR");
        return false;
    }
    std::error_code ec;
    // The path is made absolute so that a later change of working directory does not move the
    // folder. Normalising first lets the root check catch forms such as "/a/..", which reduces to
    // "/".
    fs::path p = fs::absolute(dir, ec).lexically_normal();
    if (ec || p.empty() || p == p.root_path()) {
        Debug::LogError("Refusing persistent data folder '" + dir + "'");
        return false;
    }
    std::string s = p.string();
    // PathFor adds its own separator, so "/data/x/" is stored as "/data/x".
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    fs::create_directories(s, ec);
    // create_directories returns false for a folder that already exists, so the error code and the
    // directory test decide instead.
    if (ec || !fs::is_directory(s)) {
        Debug::LogError("Cannot create persistent data folder '" + s + "': " + ec.message());
        return false;
    }
    std::lock_guard lock(StateMutex());
    State().folder = s;
    return true;
}

const std::string& PersistentData::folder() {
    return State().folder;
}

bool PersistentData::configured() {
    return !State().folder.empty();
}

// Only the exact names "." and ".." are refused; "a..b" passes, as it cannot climb without a
// separator. An embedded null would cut the path short when handed to the system as a C string.
bool PersistentData::IsSafeFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    if (name.find('/') != std::string_view::npos || name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    return true;
}

std::optional<std::string> PersistentData::PathFor(std::string_view fileName) {
    if (!configured()) {
        Debug::LogError("The persistent data folder is not set");
        return std::nullopt;
    }
    if (!IsSafeFileName(fileName)) {
        Debug::LogError("Refusing file name '" + std::string(fileName) + "' in the persistent data folder");
        return std::nullopt;
    }
    return State().folder + "/" + std::string(fileName);
}

bool PersistentData::AtomicWrite(std::string_view fileName, std::string_view contents) {
    auto path = PathFor(fileName);
    if (!path) return false;
    // The stamp is copied out so that the lock is not held during disk work. Without one, as on
    // the first write of a file nobody has confirmed, the existing backup is left alone. Writing A
    // and then B in one run makes A the backup.
    std::optional<ContentStamp> previous;
    {
        std::lock_guard lock(StateMutex());
        if (auto it = State().whole.find(fileName); it != State().whole.end()) previous = it->second;
    }
    const bool written = engine::detail::AtomicWriteFile(*path, contents, previous);
    std::lock_guard lock(StateMutex());
    // After a failed write the file may still be the old whole version; its stamp stays.
    if (written) State().whole[std::string(fileName)] = ContentStamp::Of(contents);
    return written;
}

// The disk is not read here. The next AtomicWrite compares the file with this stamp, so a file
// changed in between does not become the backup.
void PersistentData::ConfirmWhole(std::string_view fileName, std::string_view contents) {
    if (!IsSafeFileName(fileName)) return;
    std::lock_guard lock(StateMutex());
    State().whole[std::string(fileName)] = ContentStamp::Of(contents);
}

std::optional<std::string> PersistentData::Read(std::string_view fileName) {
    auto path = PathFor(fileName);
    if (!path) return std::nullopt;
    return engine::detail::ReadFile(*path);
}

bool PersistentData::Exists(std::string_view fileName) {
    auto path = PathFor(fileName);
    return path && ::access(path->c_str(), F_OK) == 0;
}

// The stamp is dropped before the file goes. The ".bak" file stays, and the result is false when
// there was nothing to delete.
bool PersistentData::Remove(std::string_view fileName) {
    auto path = PathFor(fileName);
    if (!path) return false;
    {
        std::lock_guard lock(StateMutex());
        if (auto it = State().whole.find(fileName); it != State().whole.end()) State().whole.erase(it);
    }
    return ::unlink(path->c_str()) == 0;
}

// Clears only the memory of this run; files on disk stay. Names no longer resolve until Configure
// succeeds again.
void PersistentData::Reset() {
    std::lock_guard lock(StateMutex());
    State().folder.clear();
    State().whole.clear();
}
