#include "engine/io/PersistentData.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/log/Debug.h"

namespace fs = std::filesystem;

namespace {
std::string& Folder() {
    static std::string f;
    return f;
}

std::string DefaultFolder() {
    if (const char* env = std::getenv("VELKARO_DATA_DIR"); env && *env) return env;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && xdg[0] == '/')
        return std::string(xdg) + "/velkaro";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/velkaro";
    return {};
}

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

void SyncDirectory(const std::string& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

namespace engine::detail {

bool AtomicWriteFile(const std::string& path, std::string_view contents, bool keepBackup) {
    std::string tmp = path + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Debug::LogError("Cannot write " + tmp + ": " + std::strerror(errno));
        return false;
    }
    bool ok = WriteAll(fd, contents) && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok) {
        Debug::LogError("Cannot write " + tmp + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    if (keepBackup && ::access(path.c_str(), F_OK) == 0) {
        // A hard link keeps the current file whole under the backup name while the new
        // one replaces it; at every instant the main name holds a complete file.
        std::string bak = path + ".bak";
        ::unlink(bak.c_str());
        if (::link(path.c_str(), bak.c_str()) != 0) {
            std::error_code ec;
            fs::copy_file(path, bak, fs::copy_options::overwrite_existing, ec);
        }
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Debug::LogError("Cannot replace " + path + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDirectory(fs::path(path).parent_path().string());
    return true;
}

std::optional<std::string> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace engine::detail

bool PersistentData::Configure(const std::string& explicitDir) {
    std::string dir = explicitDir.empty() ? DefaultFolder() : explicitDir;
    if (dir.empty()) {
        Debug::LogError("No persistent data folder: set --data-dir or VELKARO_DATA_DIR");
        return false;
    }
    std::error_code ec;
    fs::path p = fs::absolute(dir, ec).lexically_normal();
    if (ec || p.empty() || p == p.root_path()) {
        Debug::LogError("Refusing persistent data folder '" + dir + "'");
        return false;
    }
    std::string s = p.string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    fs::create_directories(s, ec);
    if (ec || !fs::is_directory(s)) {
        Debug::LogError("Cannot create persistent data folder '" + s + "': " + ec.message());
        return false;
    }
    Folder() = s;
    return true;
}

const std::string& PersistentData::folder() {
    return Folder();
}

bool PersistentData::configured() {
    return !Folder().empty();
}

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
    return Folder() + "/" + std::string(fileName);
}

bool PersistentData::AtomicWrite(std::string_view fileName, std::string_view contents) {
    auto path = PathFor(fileName);
    return path && engine::detail::AtomicWriteFile(*path, contents, true);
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

bool PersistentData::Remove(std::string_view fileName) {
    auto path = PathFor(fileName);
    return path && ::unlink(path->c_str()) == 0;
}

void PersistentData::Reset() {
    Folder().clear();
}
