#include <gtest/gtest.h>

#include "app/AppOptions.h"
#include "app/HeadlessSession.h"
#include "tests/support/SceneFixture.h"

TEST(AppOptions, ParseTheCommandLine) {
    ParseResult r = ParseAppOptions({"--headless", "--autoplay", "--levels", "5", "--frames", "90", "--seed", "42",
                                     "--data-dir", "/tmp/v", "--screenshot", "shot.png"});
    ASSERT_TRUE(r.options);
    EXPECT_TRUE(r.options->headless);
    EXPECT_TRUE(r.options->autoplay);
    EXPECT_EQ(r.options->levels, 5);
    EXPECT_EQ(r.options->frames, 90);
    EXPECT_EQ(r.options->seed, 42u);
    EXPECT_EQ(r.options->dataDir, "/tmp/v");
    EXPECT_EQ(r.options->screenshot, "shot.png");
    struct Bad { std::vector<std::string> args; const char* error; };
    for (const Bad& b : {Bad{{"--levels"}, "--levels needs a number"}, Bad{{"--levels", "x"}, "--levels needs a number"},
                         Bad{{"--frames", "-3"}, "--frames needs a number"}, Bad{{"--data-dir", ""}, "--data-dir needs a folder"},
                         Bad{{"--fly"}, "unknown option --fly"}}) {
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
    EXPECT_NEAR(r.gameSeconds, 0.5f, 1e-3f);
    EXPECT_NE(r.summary.find("30 frames"), std::string::npos);
}
