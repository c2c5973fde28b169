/*
 * Checks which links the opener takes, what the started program receives, and what happens when
 * nothing can be started. A shell script in a temporary directory plays the opener and leaves its
 * arguments in a file, which the test polls for and compares with the link it sent. The last test
 * goes through Application::OpenURL instead and looks at the list of recorded links.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/DesktopOpener.h"
#include "tests/support/SceneFixture.h"

class DesktopOpenerTest : public SceneFixture {
protected:
    // A stand-in opener that writes how many arguments it got and each on its own line.
    std::string MakeOpener(const TempDir& dir) {
        const std::string script = dir.path() + "/opener";
        const std::string out = dir.path() + "/args";
        // The output is written under a temporary name and then renamed, so a reader polling for
        // the final name never sees half of it. The stream is a temporary that closes at the end
        // of this statement, before the script is made executable and run.
        std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << out << ".part'\nmv '" << out
                              << ".part' '" << out << "'\n";
        ::chmod(script.c_str(), 0755);
        return script;
    }

    static std::string WaitForFile(const std::string& path) {
        // Waits at most 500 x 10 ms, about 5 s. If the file never comes, the result is an empty
        // string, so the caller's comparison fails instead of hanging.
        for (int i = 0; i < 500 && !std::filesystem::exists(path); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(DesktopOpenerTest, OnlyWebAndMailLinksAreAccepted) {
    struct Case {
        const char* url;
        bool accepted;
    };
    // The scheme is matched whatever its case, and it must stand at the very start: a leading dash
    // refuses a link that is otherwise fine.
    for (const Case c : {
             Case{"https://example.com/privacy", true},
             Case{"HTTP://example.com", true},
             Case{"mailto:support@example.com?subject=Hi%20there", true},
             Case{"file:///etc/passwd", false},
             Case{"--help", false},
             Case{"-https://example.com", false},
             Case{"javascript:alert(1)", false},
             Case{"https://example.com/\nsecond line", false},
             Case{"", false},
             Case{"https", false},
         }) {
        EXPECT_EQ(DesktopOpener::Accepts(c.url), c.accepted) << c.url;
    }
}

TEST_F(DesktopOpenerTest, TheLinkReachesTheOpenerAsOneArgumentUntouchedByAnyShell) {
    TempDir dir;
    const std::string opener = MakeOpener(dir);
    const std::string marker = dir.path() + "/injected";
    const std::string url =
        "https://example.com/a b?x=1;touch " + marker + "&y=$(touch " + marker + ")`touch " + marker + "`'\"";
    ASSERT_TRUE(DesktopOpener::Open(url, opener.c_str()));
    EXPECT_EQ(WaitForFile(dir.path() + "/args"), "1\n" + url + "\n");
    DesktopOpener::ReapFinished(true);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST_F(DesktopOpenerTest, ARefusedLinkOrAMissingProgramStartsNothing) {
    TempDir dir;
    const std::string opener = MakeOpener(dir);
    EXPECT_FALSE(DesktopOpener::Open("--version", opener.c_str()));
    EXPECT_TRUE(log.Contains(LogType::Warning, "only web and mail links"));
    EXPECT_FALSE(DesktopOpener::Open("https://example.com", "velkaro-no-such-opener"));
    EXPECT_TRUE(log.Contains(LogType::Warning, "could not be opened"));
    // Gives a script started by mistake time to write its file before its absence is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/args"));
}

TEST_F(DesktopOpenerTest, HeadlessOpenURLOnlyRecords) {
    Application::OpenURL("https://example.com/privacy");
    ASSERT_EQ(Application::openedURLs().size(), 1u);
    EXPECT_EQ(Application::openedURLs()[0], "https://example.com/privacy");
}
