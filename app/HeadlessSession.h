#pragma once
// Runs the game without a window on the virtual clock and reports what happened.

#include <string>

#include "app/AppOptions.h"

struct SessionReport {
    int frames = 0;
    float gameSeconds = 0.0f;
    int objects = 0;
    std::string summary;
};

SessionReport RunHeadlessSession(const AppOptions& options);
