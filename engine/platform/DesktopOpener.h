#pragma once
// The window's URL opener: hands a web or mail link to the desktop's opener program as its
// one argument, started directly (never through a shell), and reaps it once it exits.

#include <string>
#include <string_view>

namespace DesktopOpener {

// Web and mail links only, nothing an opener could read as an option or a second line.
bool Accepts(std::string_view url);

// Starts `program url`, finding the program on PATH; false when the link is refused or the
// program could not be started. Never waits for it.
bool Open(const std::string& url, const char* program = "xdg-open");

// Collects the openers that have exited; with `wait`, waits for every one still running.
void ReapFinished(bool wait = false);

}  // namespace DesktopOpener
