/*
 * Checks a link, starts the opener program with it as a child process and remembers the child's
 * pid until its exit is collected. Each Open first collects earlier children that have finished,
 * so they don't pile up as zombies.
 */
#include "engine/platform/DesktopOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/log/Debug.h"

extern char** environ;

namespace {
std::vector<pid_t> g_running;

bool StartsWith(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

namespace DesktopOpener {

bool Accepts(std::string_view url) {
    constexpr std::array<std::string_view, 3> kSchemes = {"https://", "http://", "mailto:"};
    const bool known =
        std::any_of(kSchemes.begin(), kSchemes.end(), [&](std::string_view scheme) { return StartsWith(url, scheme); });
    if (!known) return false;
    // Control characters (line breaks, NUL) have no place in a link.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; });
}

bool Open(const std::string& url, const char* program) {
    ReapFinished();
    if (!Accepts(url)) {
        Debug::LogWarning("The link was not opened: only web and mail links are handed to the desktop");
        return false;
    }
    std::string name(program);
    std::string argument(url);
    // argv takes non-const pointers, hence the two local copies, and must end with a null.
    char* argv[] = {name.data(), argument.data(), nullptr};
    pid_t pid = 0;
    // posix_spawnp returns the error number itself, so strerror gets that and not errno.
    const int failed = posix_spawnp(&pid, program, nullptr, nullptr, argv, environ);
    if (failed != 0) {
        Debug::LogWarning(std::string("The link could not be opened: ") + program + ": " + std::strerror(failed));
        return false;
    }
    g_running.push_back(pid);
    return true;
}

void ReapFinished(bool wait) {
    auto finished = [wait](pid_t pid) {
        int status = 0;
        pid_t r = 0;
        do {
            // Asks for this pid alone, leaving the process's other children uncollected. With
            // WNOHANG, 0 means still running and keeps the entry.
            r = waitpid(pid, &status, wait ? 0 : WNOHANG);
        } while (r < 0 && errno == EINTR);
        // A child that is gone for another reason (ECHILD) is forgotten too.
        return r != 0;
    };
    g_running.erase(std::remove_if(g_running.begin(), g_running.end(), finished), g_running.end());
}

}  // namespace DesktopOpener
