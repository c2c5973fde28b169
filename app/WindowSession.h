#pragma once
// The race in a window, for a person to play (see RaceInWindow), on the real clock until
// the window is closed. With a screenshot file the session starts a level at once, saves
// one of its first frames and ends.

#include <string>

#include "app/AppOptions.h"

// Whether the game should try the window: a display is set and --headless is not given.
bool WantsWindow(const AppOptions& options);

// Opens the window and plays; false when no window could be opened, before anything ran
// (the caller then goes on headless). exitCode is non-zero when a screenshot failed;
// summary tells what was played.
bool RunWindowSession(const AppOptions& options, int& exitCode, std::string& summary);
