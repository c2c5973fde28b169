#pragma once
// Runs the game without a window on the virtual clock and reports what happened: the race
// scene stepped idle at its start, or, with autoplay, race levels played one after the
// other as a player would, each ending in the next level's build. With --scene park the
// park is stepped instead, and with autoplay its character walks the route to the piles.

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ParkAutoplay.h"
#include "app/RaceAutoplay.h"

struct SessionReport {
    int frames = 0;
    float gameSeconds = 0.0f;
    int objects = 0;
    std::vector<LevelOutcome> levels;  // autoplay only
    int savedLevel = 0;                // the saved level count when the session ended
    ParkOutcome park;                  // park autoplay only
    std::string summary;               // one line per level played, then the session line
    // Why nothing could be played (no level in the set, no track built); empty when a
    // track was there to play.
    std::string unplayable;
};

SessionReport RunHeadlessSession(const AppOptions& options);
