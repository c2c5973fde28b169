/*
 * Checks the game from its command line to its exit status. Option parsing and the outcome text
 * are tested on plain values, headless sessions run inside the test process, and the game's binary
 * is started through the shell where the exit code and printed output matter. Sessions and runs
 * work on temporary folders, and tests that damage content do so on a copy of the shipped folder.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "foundation/AddOns/Prefs.h"
#include "tests/support/SceneFixture.h"

TEST(AppOptions, ParseTheCommandLine) {
    ParseResult r = ParseAppOptions(
        {"--headless", "--autoplay", "--levels", "5", "--frames", "90", "--seed", "42", "--data-dir", "/tmp/v"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_TRUE(r.options->autoplay);
    EXPECT_EQ(r.options->levels, 5);
    EXPECT_EQ(r.options->frames, 90);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/v");
    EXPECT_TRUE(r.options->screenshot.empty());
    EXPECT_EQ(ParseAppOptions({"--screenshot", "/tmp/race.png"}).options->screenshot, "/tmp/race.png");
    struct Bad {
        std::vector<std::string> args;
        const char* error;
    };
    // A missing value and a malformed one give the same message, so "--levels" alone and "--levels
    // x" expect one text. A negative count and an empty folder name are refused as well.
    for (const Bad& b :
         {Bad{{"--levels"}, "--levels needs a number"}, Bad{{"--levels", "x"}, "--levels needs a number"},
          Bad{{"--frames", "-3"}, "--frames needs a number"}, Bad{{"--data-dir", ""}, "--data-dir needs a folder"},
          Bad{{"--fly"}, "unknown option --fly"}, Bad{{"--window"}, "unknown option --window"},
          Bad{{"--screenshot"}, "--screenshot needs a file"}}) {
        ParseResult bad = ParseAppOptions(b.args);
        EXPECT_FALSE(bad.options);
        EXPECT_EQ(bad.error, b.error);
    }
}

class HeadlessApp : public SceneFixture {};

TEST_F(HeadlessApp, RunsTheRequestedFramesAndReportsThem) {
    AppOptions o;
    o.headless = true;
    o.frames = 30;
    o.dataDir = dataDir;
    SessionReport r = RunHeadlessSession(o);
    EXPECT_EQ(r.frames, 30);
    // 30 frames make half a second, that is 1/60 s of game time a frame; the tolerance absorbs
    // float rounding.
    EXPECT_NEAR(r.gameSeconds, 0.5f, 1e-3f);
    EXPECT_NE(r.summary.find("30 frames"), std::string::npos);
}

// Uses a folder of its own, which the engine is started on again at the end to read back what the
// session saved.
TEST_F(HeadlessApp, AutoplayPlaysRaceLevelsAndAdvancesTheSavedLevel) {
    TempDir data;
    AppOptions o;
    o.headless = true;
    o.autoplay = true;
    o.levels = 3;
    o.dataDir = data.path();
    SessionReport r = RunHeadlessSession(o);

    ASSERT_EQ(r.levels.size(), 3u);
    // A fresh install starts at level 1; the next build plays the next level of the set.
    EXPECT_EQ(r.levels[0].levelNumber, 1);
    EXPECT_EQ(r.levels[0].levelIndex, 1);
    EXPECT_EQ(r.levels[1].levelNumber, 2);
    EXPECT_EQ(r.levels[1].levelIndex, 2);
    // The place is only bounded to 1 to 4, and the summary checks below stop after "1. ", so the
    // test does not depend on who wins.
    for (const LevelOutcome& level : r.levels) {
        SCOPED_TRACE(level.Describe());
        EXPECT_TRUE(level.allFinished());
        EXPECT_GE(level.place, 1);
        EXPECT_LE(level.place, 4);
        EXPECT_EQ(level.racers[0].name, "Player");
        EXPECT_NE(r.summary.find(level.Describe()), std::string::npos);
    }
    EXPECT_NE(r.summary.find("level 1 (set index 1): 1. "), std::string::npos) << r.summary;
    EXPECT_NE(r.summary.find("level 2 (set index 2): 1. "), std::string::npos) << r.summary;
    EXPECT_NE(r.summary.find("3 levels played, saved level 4"), std::string::npos) << r.summary;
    // Three levels played from level 1 leave level 4 as the next to play; index 3 is the last one
    // completed.
    EXPECT_EQ(r.savedLevel, 4);
    // The power-ups come from level 3 on; autoplay takes one in every other level.
    EXPECT_TRUE(r.levels[0].powerUp.empty());
    EXPECT_TRUE(r.levels[1].powerUp.empty());
    EXPECT_FALSE(r.levels[2].powerUp.empty()) << r.summary;
    EXPECT_NE(r.summary.find("; power-up " + r.levels[2].powerUp), std::string::npos);

    // Saved on disk: a new run of the game reads the advanced level.
    EngineOptions next;
    next.dataDir = data.path();
    // Restarting the engine on the same folder makes the values below come from the saved data,
    // not from what the session left in memory.
    Engine::ResetForTests(next);
    EXPECT_EQ(AddOns::Prefs::UserLev(), 4);
    EXPECT_EQ(AddOns::Prefs::PreviousLevelIndexCompleted(), 3);
}

// Each case runs twice in process, idle and with autoplay, and then once as the real game, so the
// session's reason and the program's exit status are held to the same text.
TEST_F(HeadlessApp, ExitsNonZeroWithTheReasonWhenNothingCanBePlayed) {
    struct Case {
        const char* name;
        std::string levels;  // levels.json of the content folder, the rest as shipped
        std::string reason;  // empty: playable
    };
    const Case cases[] = {
        {"shipped levels", "", ""},
        {"empty level set", R"({"levels": []})", "the level set holds no levels"},
        {"no level has a finish",
         R"({"levels": [{"vehicles": ["Human", "Car"], "platforms": ["Road", "Road2"]},
                        {"vehicles": ["Human", "Car"], "platforms": ["Road", "Stairs"]}]})",
         "no level of the level set can be played"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New folders for each case keep one case's levels.json and saved progress out of the
        // next.
        TempDir content, data;
        for (const auto& f : std::filesystem::directory_iterator(VELKARO_CONTENT_DIR))
            std::filesystem::copy(f.path(), content.path() + "/" + f.path().filename().string(),
                                  std::filesystem::copy_options::recursive);
        // Truncating replaces the copied level set; an empty string keeps the shipped one. The
        // temporary stream closes at the end of the statement, so the file is complete before a
        // session reads it.
        if (!c.levels.empty()) std::ofstream(content.path() + "/levels.json", std::ios::trunc) << c.levels;

        for (bool autoplay : {false, true}) {
            AppOptions o;
            o.headless = true;
            o.autoplay = autoplay;
            o.levels = 1;
            o.frames = 30;
            o.dataDir = data.path();
            o.contentDir = content.path();
            SessionReport r = RunHeadlessSession(o);
            EXPECT_EQ(r.unplayable, c.reason) << (autoplay ? "autoplay" : "idle");
            // Levels are reported only when autoplay is on and the content is playable: an idle
            // run of the shipped set has none, and neither has autoplay on an empty set.
            EXPECT_EQ(r.levels.empty(), !autoplay || !c.reason.empty());
        }

        // The game itself: its exit status and the reason on its error output.
        const std::string output = content.path() + "/output.txt";
        // Paths are in single quotes so that the shell keeps each as one argument, and error
        // output joins standard output in one file because the reason is searched for there.
        const std::string command = std::string("ASAN_OPTIONS=detect_leaks=1 '") + VELKARO_APP_BINARY +
                                    "' --headless --frames 10 --data-dir '" + data.path() + "' --content-dir '" +
                                    content.path() + "' >'" + output + "' 2>&1";
        int status = std::system(command.c_str());
        // WEXITSTATUS means something only for a child that exited, so this has to hold before the
        // codes are compared.
        ASSERT_TRUE(WIFEXITED(status));
        const std::string printed = engine::detail::ReadFile(output).value_or("");
        if (c.reason.empty()) {
            EXPECT_EQ(WEXITSTATUS(status), 0) << printed;
        } else {
            EXPECT_EQ(WEXITSTATUS(status), 1) << printed;
            EXPECT_NE(printed.find("velkaro: nothing could be played: " + c.reason), std::string::npos) << printed;
        }
    }
}

// Finishers are ordered by time and those who did not finish come last. AI_2 holds a time of 0.0,
// so sorting by time alone would put it first, ahead of AI_1 at 16.25.
TEST(RaceAutoplayOutcome, DescribesThePlacesInFinishingOrder) {
    LevelOutcome o;
    o.levelNumber = 4;
    o.levelIndex = 4;
    o.place = 2;
    o.racers = {RacerFinish{"Player", true, 17.5f}, RacerFinish{"AI_1", true, 16.25f}, RacerFinish{"AI_2", false, 0.0f},
                RacerFinish{"AI_3", true, 18.0f}};
    EXPECT_FALSE(o.allFinished());
    EXPECT_EQ(o.Describe(),
              "level 4 (set index 4): 1. AI_1 16.25 s, 2. Player 17.50 s, 3. AI_3 18.00 s, 4. AI_2 did not finish; "
              "player's place 2");
    // The power-up part appears only when one is set; the exact comparison above shows the text
    // ends at the player's place without it.
    o.powerUp = "Sleigh";
    EXPECT_NE(o.Describe().find("player's place 2; power-up Sleigh"), std::string::npos);
}

namespace {
// An exit code of -1 stands for a run that did not exit normally, so it matches neither the 0 nor
// the 1 the tests expect.
struct GameRun {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};
// Runs the game itself with these arguments (no display: the headless session), with the
// leak check on: a run of any length ends with nothing left allocated.
GameRun RunGame(const std::string& args, const TempDir& dir) {
    // Each run overwrites this file, so the text returned belongs to that run alone. The folder
    // must exist already, as the shell creates only the file.
    const std::string outputFile = dir.path() + "/output.txt";
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY ASAN_OPTIONS=detect_leaks=1 '" +
                                std::string(VELKARO_APP_BINARY) + "' " + args + " >'" + outputFile + "' 2>&1";
    int status = std::system(command.c_str());
    std::ifstream in(outputFile);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}
}  // namespace

// A required asset that is missing or broken in the content folder stops the game before
// the first level, with the file and the field named and a failing exit status.
TEST(GameStart, ABrokenRequiredAssetStopsTheGameBeforeTheFirstLevel) {
    namespace fs = std::filesystem;
    TempDir dir;
    const std::string content = dir.path() + "/content";
    fs::copy(VELKARO_CONTENT_DIR, content, fs::copy_options::recursive);
    const std::string common = "--headless --data-dir '" + dir.path() + "/data' --content-dir '" + content + "' ";

    // The untouched copy has to run first: it shows that the content and the command work, so the
    // failures below come from vehicles.json alone. It also proves that "headless session" is
    // printed by a good run, which gives its absence below a meaning.
    GameRun fine = RunGame(common + "--frames 5", dir);
    EXPECT_EQ(fine.exitCode, 0) << fine.output;
    EXPECT_NE(fine.output.find("headless session"), std::string::npos) << fine.output;

    // The file stays valid JSON with an empty list, so this reaches the check on the number of
    // vehicles, not a parse error.
    std::ofstream(content + "/vehicles.json") << "{\"vehicles\": []}";
    GameRun broken = RunGame(common + "--autoplay --levels 1", dir);
    EXPECT_EQ(broken.exitCode, 1) << broken.output;
    EXPECT_NE(broken.output.find("velkaro: vehicles.json: vehicles: expected 17 vehicles"), std::string::npos)
        << broken.output;
    EXPECT_NE(broken.output.find("content folder " + content), std::string::npos) << broken.output;
    EXPECT_EQ(broken.output.find("headless session"), std::string::npos) << "no level was played: " << broken.output;

    // A file that is gone must be told apart from one with bad content: same exit code, another
    // message.
    fs::remove(content + "/vehicles.json");
    GameRun missing = RunGame(common + "--frames 5", dir);
    EXPECT_EQ(missing.exitCode, 1) << missing.output;
    EXPECT_NE(missing.output.find("velkaro: vehicles.json: cannot be read"), std::string::npos) << missing.output;
}
