/*
 * Turns the argument list into an AppOptions or into an error text, and holds the usage text.
 * ParseAppOptions walks the arguments once, left to right; options with a value consume the
 * argument after them, and the first bad one ends the parse with no options at all. A repeated
 * option overwrites its earlier value. The two scene options are reconciled only after the walk,
 * so their order on the command line doesn't matter.
 */
#include "app/AppOptions.h"

#include <algorithm>
#include <charconv>

namespace {
template <class T>
bool ParseNumber(const std::string& s, T& out) {
    // from_chars skips no blanks and takes no plus sign, and it accepts a minus only for signed
    // types, so "-1" fails for the seed.
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12x" reads as 12 but stops at the x, so it is refused.
    // Empty text and numbers too large for T fail through ec.
    return ec == std::errc() && p == s.data() + s.size();
}
}  // namespace

std::string AppUsage() {
    return "usage: velkaro [options]\n"
           "  --headless          run without a window (also the case when there is no display)\n"
           "  --autoplay          play race levels the way a player would (in the window too)\n"
           "  --levels N          levels to play in autoplay, then quit (default 3)\n"
           "  --frames N          stop after N frames\n"
           "  --seed S            seed of the random generator (default 1)\n"
           "  --data-dir DIR      persistent data folder (default: the user's data directory)\n"
           "  --content-dir DIR   folder of the data assets\n"
           "  --screenshot FILE   open the window, save the menu as FILE-menu.png, click play, save a frame\n"
           "                      of the level as FILE (PNG) and quit\n"
           "  --scene NAME        start in the race (default), the park or the meta view: race, park, meta\n"
           "  --scene-one NAME    what the race leads to as scene 1: park (default) or meta\n"
           "  --park-seconds S    in race autoplay, go into the park when the race offers it and play S\n"
           "                      seconds of game time there before going back (default 0: straight back)\n"
           "  --help              this text\n";
}

ParseResult ParseAppOptions(const std::vector<std::string>& args) {
    AppOptions o;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves the loop's own index on, so the value isn't read again as an option. At the end of
        // the list it returns false and leaves i and out alone.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--autoplay")
            o.autoplay = true;
        else if (a == "--help" || a == "-h")
            o.help = true;
        else if (a == "--levels") {
            // The checks run in this order: a value is there, it is a number, it is in range. Zero
            // passes, and race autoplay then plays no level.
            if (!value(v) || !ParseNumber(v, o.levels) || o.levels < 0)
                return {std::nullopt, "--levels needs a number"};
        } else if (a == "--frames") {
            if (!value(v) || !ParseNumber(v, o.frames) || o.frames < 0)
                return {std::nullopt, "--frames needs a number"};
        } else if (a == "--seed") {
            if (!value(v) || !ParseNumber(v, o.seed)) return {std::nullopt, "--seed needs a number"};
        } else if (a == "--data-dir") {
            // An empty folder is refused because an empty string in AppOptions stands for "not
            // given".
            if (!value(o.dataDir) || o.dataDir.empty()) return {std::nullopt, "--data-dir needs a folder"};
        } else if (a == "--content-dir") {
            if (!value(o.contentDir) || o.contentDir.empty()) return {std::nullopt, "--content-dir needs a folder"};
        } else if (a == "--scene") {
            if (!value(o.scene) || (o.scene != "race" && o.scene != "park" && o.scene != "meta"))
                return {std::nullopt, "--scene needs race, park or meta"};
        } else if (a == "--scene-one") {
            if (!value(o.sceneOne) || (o.sceneOne != "park" && o.sceneOne != "meta"))
                return {std::nullopt, "--scene-one needs park or meta"};
        } else if (a == "--park-seconds") {
            if (!value(v) || !ParseNumber(v, o.parkSeconds) || o.parkSeconds < 0)
                return {std::nullopt, "--park-seconds needs a number"};
        } else if (a == "--screenshot") {
            if (!value(o.screenshot) || o.screenshot.empty()) return {std::nullopt, "--screenshot needs a file"};
        } else {
            return {std::nullopt, "unknown option " + a};
        }
    }
    // Starting in the park or the meta view, that is what stands at scene 1.
    const bool sceneOneGiven = std::find(args.begin(), args.end(), "--scene-one") != args.end();
    if (o.scene == "park" || o.scene == "meta") {
        // Only a --scene-one that was really given can disagree. With "--scene meta" alone,
        // sceneOne still holds its default "park" here, which must not count as a conflict; the
        // next step makes it "meta".
        if (sceneOneGiven && o.sceneOne != o.scene)
            return {std::nullopt, "--scene " + o.scene + " and --scene-one " + o.sceneOne + " disagree"};
        o.sceneOne = o.scene;
    }
    return {o, {}};
}
