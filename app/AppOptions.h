#pragma once
// The command line of the game.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct AppOptions {
    bool headless = false;
    bool autoplay = false;
    int levels = 3;
    int frames = 0;  // 0: until the session ends
    uint64_t seed = 1;
    std::string dataDir;
    std::string contentDir;
    // In the window: the menu into "<file>-menu.png", a click on play, then a frame of the
    // level into the file, and quit.
    std::string screenshot;
    std::string scene = "race";  // the scene to start in: "race", "park" or "meta"
    // What stands at scene 1, where the race leads: "park" or "meta" ("meta" with --scene meta).
    std::string sceneOne = "park";
    // Race autoplay: game seconds of each park visit the race leads to (the menu's prompt
    // into the first visit, then each level end's hand-over); 0 leaves the prompt alone and
    // comes straight back from a hand-over.
    int parkSeconds = 0;
    bool help = false;
};

// Parses argv; a bad option gives an error text instead.
struct ParseResult {
    std::optional<AppOptions> options;
    std::string error;
};
ParseResult ParseAppOptions(const std::vector<std::string>& args);
std::string AppUsage();
