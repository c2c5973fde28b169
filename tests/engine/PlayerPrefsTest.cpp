#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "tests/support/SceneFixture.h"

class SavedPreferences : public SceneFixture {
protected:
    std::string MainFile() const { return dataDir + "/" + PlayerPrefs::FileName(); }
    std::string BackupFile() const { return MainFile() + ".bak"; }
    static void Overwrite(const std::string& path, const std::string& contents) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
    }
    static std::string ReadAll(const std::string& path) { return engine::detail::ReadFile(path).value_or(""); }
};

TEST_F(SavedPreferences, KeepTypedValuesAndDefaults) {
    PlayerPrefs::SetInt("level", 4);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "你好");
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 4);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "你好");
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetInt("volume", 3), 3) << "reading as another type gives the default";
    PlayerPrefs::SetString("level", "x");
    EXPECT_EQ(PlayerPrefs::GetInt("level", -1), -1) << "a key holds one value of one type";
    EXPECT_TRUE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteKey("name");
    EXPECT_FALSE(PlayerPrefs::HasKey("name"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("volume"));
}

TEST_F(SavedPreferences, AreWrittenOnSavePauseAndQuitAndReadOnTheNextRun) {
    struct Case {
        const char* name;
        std::function<void()> trigger;
    };
    std::vector<Case> cases = {
        {"Save", [] { PlayerPrefs::Save(); }},
        {"pause", [] { Application::SetPaused(true); }},
        {"quit", [] { Engine::Shutdown(); }},
    };
    int n = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::SetInt("Cash", ++n);
        c.trigger();
        ResetEngine();  // a new run of the game without any further save
        EXPECT_EQ(PlayerPrefs::GetInt("Cash"), n);
    }
}

TEST_F(SavedPreferences, UnsavedValuesAreLostOnlyUntilTheNextWrite) {
    PlayerPrefs::SetInt("Cash", 5);
    ResetEngine();
    EXPECT_FALSE(PlayerPrefs::HasKey("Cash"));
}

TEST_F(SavedPreferences, ADamagedFileFallsBackToTheBackupThenToEmpty) {
    PlayerPrefs::SetInt("Cash", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Cash", 2);
    PlayerPrefs::Save();  // the file with 1 is now the backup
    std::string good = ReadAll(MainFile());

    struct Case {
        const char* name;
        std::string main;
        std::string backup;
        bool expectValue;
        int value;
    };
    std::vector<Case> cases = {
        {"truncated main", good.substr(0, good.size() / 2), ReadAll(BackupFile()), true, 1},
        {"a flipped byte",
         [&] {
             std::string s = good;
             s[s.size() - 3] ^= 1;
             return s;
         }(),
         ReadAll(BackupFile()), true, 1},
        {"garbage main, no backup", "not a preferences file", "", false, 0},
        {"both damaged", "{", "velkaro-prefs 1 0000000000000000\n{}", false, 0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        Overwrite(MainFile(), c.main);
        if (c.backup.empty())
            std::remove(BackupFile().c_str());
        else
            Overwrite(BackupFile(), c.backup);
        log.Clear();
        ResetEngine();
        EXPECT_TRUE(log.Contains(LogType::Error, "Saved preferences are damaged"));
        EXPECT_EQ(PlayerPrefs::HasKey("Cash"), c.expectValue);
        if (c.expectValue) {
            EXPECT_EQ(PlayerPrefs::GetInt("Cash"), c.value);
        }
        // The next save writes a whole file again.
        PlayerPrefs::Save();
        ResetEngine();
        EXPECT_EQ(PlayerPrefs::HasKey("Cash"), c.expectValue);
    }
}

TEST_F(SavedPreferences, SurviveAProcessKilledWhileSaving) {
    // A child saves pairs (a, b) with a == b over and over; it is killed at a random
    // moment. Whatever is on disk afterwards must be a whole pair, never a damaged file.
    Random::InitState(1234);
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::string padding(4096, 'x');
            for (int i = 1; i < 200000; ++i) {
                PlayerPrefs::SetInt("a", i);
                PlayerPrefs::SetString("padding", padding + std::to_string(i));
                PlayerPrefs::SetInt("b", i);
                PlayerPrefs::Save();
            }
            _exit(0);
        }
        usleep(static_cast<useconds_t>(2000 + Random::Range(0, 30000)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        log.Clear();
        PlayerPrefs::Load();
        EXPECT_FALSE(log.Contains(LogType::Error, "damaged"));
        int a = PlayerPrefs::GetInt("a", -1), b = PlayerPrefs::GetInt("b", -2);
        if (PlayerPrefs::HasKey("a")) {
            EXPECT_EQ(a, b);
            EXPECT_EQ(PlayerPrefs::GetString("padding"), std::string(4096, 'x') + std::to_string(a));
        }
    }
}
