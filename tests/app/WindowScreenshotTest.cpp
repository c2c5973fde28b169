#include <gtest/gtest.h>
#include <stb_image.h>

#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>

#include "tests/support/SceneFixture.h"

namespace {
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::error_code ec;
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (!dir.empty() && std::filesystem::exists(std::filesystem::path(dir) / program, ec)) return true;
    return false;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Leak checks stay on in this test program; in the game they would report Mesa's and the
// X libraries' own allocations.
constexpr const char* kChildSanitizers = "ASAN_OPTIONS=detect_leaks=0";
constexpr const char* kVirtualDisplay = "xvfb-run -a -s '-screen 0 1024x1024x24'";

// Runs the game with `prefix` before it (environment, a display runner) and a screenshot
// into `png`, its data in the folder; the exit status, and the game's output in `output`.
struct GameRun {
    int exitCode = -1;
    std::string output;
};
// The game's own exit status is written by the script that runs it: a display runner
// may end with a status of its own (xvfb-run's clean-up of its temporary files can fail).
GameRun RunGame(const std::string& prefix, const std::string& png, const TempDir& dir) {
    const std::string outputFile = dir.path() + "/output.txt";
    const std::string statusFile = dir.path() + "/status.txt";
    const std::string script = dir.path() + "/run.sh";
    std::ofstream(script) << "'" << VELKARO_APP_BINARY << "' --screenshot '" << png << "' --data-dir '" << dir.path()
                          << "/data'\necho $? >'" << statusFile << "'\n";
    const std::string command =
        std::string(kChildSanitizers) + " " + prefix + " sh '" + script + "' >'" + outputFile + "' 2>&1";
    int status = std::system(command.c_str());
    GameRun run{-1, ReadFile(outputFile)};
    std::istringstream(ReadFile(statusFile)) >> run.exitCode;
    if (run.exitCode < 0 && WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    return run;
}

struct Pixels {
    std::unique_ptr<unsigned char, void (*)(void*)> data{nullptr, stbi_image_free};
    int width = 0;
    int height = 0;
    // Rows from the top.
    std::array<int, 3> At(int x, int y) const {
        const unsigned char* p = data.get() + (static_cast<size_t>(y) * width + x) * 3;
        return {p[0], p[1], p[2]};
    }
};

Pixels Load(const std::string& png) {
    Pixels image;
    int channels = 0;
    image.data.reset(stbi_load(png.c_str(), &image.width, &image.height, &channels, 3));
    return image;
}

bool Greenish(std::array<int, 3> c) {
    return c[1] > c[0] + 30 && c[1] > c[2] + 20;
}
}  // namespace

// The window drawn by a software GL under a virtual X server: first the menu over the
// race's start (after the splash), then a click on its play button through the window's
// own input, and the level under way seen from the camera behind the racers, with the HUD.
TEST(WindowScreenshot, ShowsTheMenuThenAClickOnPlayGivesTheHud) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the window cannot be tried here";
    TempDir dir;
    const std::string png = dir.path() + "/race.png";
    GameRun run = RunGame(kVirtualDisplay, png, dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;

    Pixels menu = Load(dir.path() + "/race-menu.png");
    Pixels hud = Load(png);
    ASSERT_TRUE(menu.data) << "no menu PNG\n" << run.output;
    ASSERT_TRUE(hud.data) << "no level PNG at " << png << "\n" << run.output;
    for (const Pixels* image : {&menu, &hud}) {
        EXPECT_EQ(image->width, 540);
        EXPECT_EQ(image->height, 960);
        std::set<std::array<int, 3>> colours;
        for (int y = 0; y < image->height; y += 4)
            for (int x = 0; x < image->width; x += 4)
                colours.insert(image->At(x, y));
        EXPECT_GE(colours.size(), 20u) << "shaded primitives give many shades";
        const auto sky = image->At(320, 60);
        EXPECT_GT(sky[2], sky[0]) << "the sky above the track is blue";
    }

    // The menu: the green play button low in the middle; no vehicle buttons yet.
    EXPECT_TRUE(Greenish(menu.At(270, 690))) << "the play button";
    EXPECT_TRUE(Greenish(menu.At(200, 660)));

    // The level: the play button has gone and the vehicle buttons cover the track below.
    EXPECT_FALSE(Greenish(hud.At(270, 690))) << "the menu has gone";
    const auto track = hud.At(270, 560);
    EXPECT_NE(hud.At(270, 880), track) << "the middle vehicle button covers the track at the bottom";
    EXPECT_NE(hud.At(270, 880), hud.At(320, 60));
    EXPECT_NE(menu.At(270, 880), hud.At(270, 880)) << "the vehicle buttons are not shown on the menu";
}

TEST(WindowScreenshot, AFileThatCannotBeWrittenFailsTheRun) {
    if (!OnPath("xvfb-run")) GTEST_SKIP() << "xvfb-run is not installed; the window cannot be tried here";
    TempDir dir;
    GameRun run = RunGame(kVirtualDisplay, dir.path() + "/missing/race.png", dir);
    EXPECT_EQ(run.exitCode, 1) << run.output;
}

// SDL falls back to a driver that shows nothing when the display cannot be reached; the
// game must not take that for a window (it would play on unseen, waiting for a tap).
TEST(WindowScreenshot, AnUnreachableDisplayIsNoWindow) {
    TempDir dir;
    const std::string png = dir.path() + "/race.png";
    GameRun run = RunGame("DISPLAY=:none WAYLAND_DISPLAY=", png, dir);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("--screenshot needs a window"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(png));
}
