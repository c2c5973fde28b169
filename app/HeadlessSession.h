#pragma once
// Runs the game without a window on the virtual clock and reports what happened: the race
// scene stepped idle at its start, or, with autoplay, race levels played one after the
// other as a player would: upgrades and colour spins on the menu, the race, the level end's
// panels and claim, each ending in the game's own load of the next level (through scene 1
// and back when the game goes there). With --scene park the park is stepped instead, and
// with autoplay its character walks the route to the piles; with --scene meta the meta
// view, where autoplay buys what the race cash covers and goes back to the race.
// --scene-one says which of the two the race leads to, and with --park-seconds race
// autoplay goes into it when the race offers it and plays it a while before going back.

#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/LevelEndAutoplay.h"
#include "app/MetaAutoplay.h"
#include "app/ParkAutoplay.h"
#include "app/RaceAutoplay.h"

struct SessionReport {
    int frames = 0;
    float gameSeconds = 0.0f;
    int objects = 0;
    std::vector<LevelOutcome> levels;  // autoplay only
    // Autoplay only, one per level played through: the menu before it and its level end.
    std::vector<MenuOutcome> menus;
    std::vector<LevelEndOutcome> levelEnds;
    // Race autoplay with --park-seconds: each visit of scene 1 the race led to, in order.
    std::vector<SceneOneVisit> sceneOneVisits;
    int savedLevel = 0;   // the saved level count when the session ended
    ParkOutcome park;     // park autoplay only
    MetaOutcome meta;     // meta view autoplay only
    std::string summary;  // one line per level played, then the session line
    // Why nothing could be played (no level in the set, no track built); empty when a
    // track was there to play.
    std::string unplayable;
};

SessionReport RunHeadlessSession(const AppOptions& options);
