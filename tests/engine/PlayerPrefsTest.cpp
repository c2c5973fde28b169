/*
 * Checks the preferences store by what survives on disk. Tests set values through the static
 * PlayerPrefs, save, tamper with the main file or its ".bak" copy, then reload and compare the
 * values and logged errors. The store, the files under dataDir and the fixture's log are shared
 * state, so a test clears the log just before the reload whose messages it judges. The last two
 * tests fork children that die by SIGKILL while saving, and the parent then reads what they left,
 * which ties the file to POSIX.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "tests/support/SceneFixture.h"

class SavedPreferences : public SceneFixture {
protected:
    std::string MainFile() const { return dataDir + "/" + PlayerPrefs::FileName(); }
    std::string BackupFile() const { return MainFile() + ".bak"; }
    // Writes the bytes straight to the path, past the store and its framing, so a test can plant
    // any damage. The temporary stream is destroyed at the end of the statement, which closes the
    // file before the caller reloads.
    static void Overwrite(const std::string& path, const std::string& contents) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << contents;
    }
    // A file that cannot be read comes back as "", the same as an empty one.
    static std::string ReadAll(const std::string& path) { return engine::detail::ReadFile(path).value_or(""); }
    // A file as a writer of the given version would frame the payload, checksum and all.
    static std::string Framed(int version, const std::string& payload) {
        // The longest header needs 44 bytes: 14 for the name and space, up to 11 for an int, a
        // space, 16 hash digits, the newline and the terminator.
        char header[64];
        // The hash covers the payload alone, and the zero padding keeps it at 16 digits whatever
        // its value.
        std::snprintf(header, sizeof header, "velkaro-prefs %d %016" PRIx64 "\n", version,
                      engine::detail::ContentStamp::Of(payload).hash);
        return header + payload;
    }
    // Saves pairs a == b (with a large string between them) as version n.
    static void SetPair(int n) {
        PlayerPrefs::SetInt("a", n);
        // The number at the end ties the padding to its pair, so a mix of two versions shows even
        // where the x's are identical.
        PlayerPrefs::SetString("padding", std::string(4096, 'x') + std::to_string(n));
        PlayerPrefs::SetInt("b", n);
    }
    // The pair now in the store, or -1 when it is missing or not whole.
    static int LoadedPair() {
        if (!PlayerPrefs::HasKey("a")) return -1;
        int a = PlayerPrefs::GetInt("a", -1);
        // The two defaults differ on purpose: if neither key held an int, a would be -1 and b -2,
        // and the pair would still count as not whole.
        if (PlayerPrefs::GetInt("b", -2) != a) return -1;
        if (PlayerPrefs::GetString("padding") != std::string(4096, 'x') + std::to_string(a)) return -1;
        return a;
    }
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
        // The value rises with each case, so a trigger that wrote nothing is caught: if the pause
        // did not save, the reload would find 1 where 2 is expected.
        PlayerPrefs::SetInt("Cash", ++n);
        c.trigger();
        ResetEngine();  // a new run of the game without any further save
        EXPECT_EQ(PlayerPrefs::GetInt("Cash"), n);
    }
}

TEST_F(SavedPreferences, UnsavedValuesAreLostOnlyUntilTheNextWrite) {
    PlayerPrefs::SetInt("Cash", 5);
    // ResetEngine drops the values in memory without writing them. The test above depends on this,
    // since otherwise the reset itself could do the saving.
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
    // File contents are read while this list is built, so every case holds the original backup
    // even though the loop overwrites and removes the files.
    std::vector<Case> cases = {
        {"truncated main", good.substr(0, good.size() / 2), ReadAll(BackupFile()), true, 1},
        {"a flipped byte",
         [&] {
             std::string s = good;
             // One bit changes near the end and the length stays the same, unlike the truncated
             // case.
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
        // An empty backup text stands for no backup at all, so the file left by the preceding case
        // has to go.
        if (c.backup.empty())
            std::remove(BackupFile().c_str());
        else
            Overwrite(BackupFile(), c.backup);
        // Cleared in each round, or an error from an earlier case would satisfy the check below.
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

TEST_F(SavedPreferences, RoundTripEveryValueExactly) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct FloatCase {
        const char* key;
        float value;
    };
    const FloatCase floats[] = {{"nan", nan},
                                {"inf", inf},
                                {"-inf", -inf},
                                {"negative zero", -0.0f},
                                {"smallest", std::numeric_limits<float>::denorm_min()},
                                {"largest", std::numeric_limits<float>::max()},
                                {"third", 1.0f / 3.0f}};
    struct StringCase {
        const char* name;
        std::string value;
    };
    // Several of these are not valid UTF-8, which JSON text cannot carry as it is. The literal
    // with \x80 is split because a following b would be read as another hex digit, and the one
    // with a NUL needs its length given or it would end after "a". The percent cases must come
    // back as typed: "%41%zz%" must not turn into something starting with "A".
    const StringCase strings[] = {{"invalid byte", "\xff\xfe"},
                                  {"lone continuation",
                                   "a\x80"
                                   "b"},
                                  {"overlong slash", "\xc0\xaf"},
                                  {"surrogate", "\xed\xa0\x80"},
                                  {"cut sequence", "\xe4\xbd"},
                                  {"percent", "100%"},
                                  {"escape-like", "%41%zz%"},
                                  {"nul inside", std::string("a\0b", 3)},
                                  {"chinese", "你好"},
                                  {"empty", ""}};
    for (const FloatCase& f : floats)
        PlayerPrefs::SetFloat(f.key, f.value);
    for (const StringCase& c : strings) {
        PlayerPrefs::SetString(c.name, c.value);
        PlayerPrefs::SetInt(c.value + " as a key", 7);  // keys are bytes too
    }
    PlayerPrefs::SetInt("Cash", 42);
    PlayerPrefs::Save();
    ResetEngine();

    EXPECT_FALSE(log.Contains(LogType::Error, "")) << "nothing is left out or damaged";
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 42);
    for (const FloatCase& f : floats) {
        SCOPED_TRACE(f.key);
        ASSERT_TRUE(PlayerPrefs::HasKey(f.key));
        // The default 1.0f is none of the values in the table, so a read that falls back to it
        // cannot pass.
        float back = PlayerPrefs::GetFloat(f.key, 1.0f);
        // NaN is unequal even to itself, so it is tested by kind and its exact bits are not
        // compared.
        if (std::isnan(f.value)) {
            EXPECT_TRUE(std::isnan(back));
        } else {
            // Comparing bytes tells -0.0f from 0.0f, which == treats as equal.
            EXPECT_EQ(std::memcmp(&back, &f.value, sizeof back), 0) << back;
        }
    }
    for (const StringCase& c : strings) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(PlayerPrefs::GetString(c.name, "absent"), c.value);
        EXPECT_EQ(PlayerPrefs::GetInt(c.value + " as a key", -1), 7);
    }
    // Searching backwards from position 0 can only match at the start, so this is a prefix test.
    // The space after the 2 keeps a version such as 20 from matching.
    EXPECT_EQ(PlayerPrefs::Serialise().rfind("velkaro-prefs 2 ", 0), 0u);
}

TEST_F(SavedPreferences, AnEntryThatCannotBeReadIsLeftOutAlone) {
    // Files with a valid checksum whose one entry no writer of ours would produce.
    struct Case {
        const char* name;
        int version;
        std::string section;  // the bad entry, as written in its section
        const char* leftOut;  // the key named by the error
    };
    // The limits at work: an int ends at 2147483647, so 3000000000 does not fit, and the largest
    // float is about 3.4e38, so 1e39 does not either. The 40-digit integer is too long for the
    // JSON library's integer types and is held as a floating-point number. In the last case the
    // error shows the key with its '%' written as %25.
    const Case cases[] = {
        {"non-finite float written as null", 1, R"("float": {"bad": null})", "bad"},
        {"integer above the int range", 2, R"("int": {"bad": 3000000000})", "bad"},
        {"largest 64-bit integer", 2, R"("int": {"bad": 18446744073709551615})", "bad"},
        {"integer beyond 64 bits", 2, R"("int": {"bad": 1234567890123456789012345678901234567890})", "bad"},
        {"integer below the int range", 2, R"("int": {"bad": -3000000000})", "bad"},
        {"huge number in the int section", 2, R"("int": {"bad": 1e300})", "bad"},
        {"fraction in the int section", 2, R"("int": {"bad": 2.5})", "bad"},
        {"float out of float range", 2, R"("float": {"bad": 1e39})", "bad"},
        {"unknown float text", 2, R"("float": {"bad": "lots"})", "bad"},
        {"number in the string section", 2, R"("string": {"bad": 5})", "bad"},
        {"cut escape in a string", 2, R"("string": {"bad": "50%"})", "bad"},
        {"malformed escape in a key", 2, R"("int": {"b%zzad": 1})", "b%25zzad"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string payload = std::string("{") + R"("int": {"Cash": 5}, "string": {"name": "Ann"}, )" +
                              R"("float": {"volume": 0.5})" + "}";
        // The bad section replaces the good one of the same name; the others stay.
        nlohmann::json doc = nlohmann::json::parse(payload);
        nlohmann::json bad = nlohmann::json::parse("{" + c.section + "}");
        // Entries are merged key by key: a bad "int" entry ends up beside "Cash" in the same
        // section, so the checks below also show that its neighbours are still read.
        for (auto& [section, entries] : bad.items())
            for (auto& [k, v] : entries.items())
                doc[section][k] = v;
        // The checksum is taken over the final text, so the file counts as whole and only the
        // entry itself can be refused.
        Overwrite(MainFile(), Framed(c.version, doc.dump()));
        log.Clear();
        ResetEngine();
        // The word "damaged" belongs to the path that rejects a whole file, which one bad entry
        // must not trigger.
        EXPECT_FALSE(log.Contains(LogType::Error, "damaged"));
        EXPECT_TRUE(log.Contains(LogType::Error, std::string("Saved preference \"") + c.leftOut + "\""))
            << (log.entries().empty() ? "" : log.entries().back().message);
        EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 5);
        EXPECT_EQ(PlayerPrefs::GetString("name"), "Ann");
        EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.5f);
        EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    }
    // A version 1 file's strings are raw text: a '%' in them is no escape.
    Overwrite(MainFile(), Framed(1, R"({"int": {}, "float": {}, "string": {"rate": "50%"}})"));
    // The same text "50%" is refused in a version 2 file above, so the version in the header
    // decides whether '%' is decoded.
    ResetEngine();
    EXPECT_EQ(PlayerPrefs::GetString("rate"), "50%");
}

TEST_F(SavedPreferences, AMissingFileNextToAWholeBackupReadsTheBackupAndSaysSo) {
    PlayerPrefs::SetInt("Cash", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Cash", 2);
    PlayerPrefs::Save();
    // Leaves only the backup, which holds 1 because the second save moved the first version there.
    std::remove(MainFile().c_str());
    log.Clear();
    ResetEngine();
    EXPECT_TRUE(log.Contains(LogType::Error, "Saved preferences are missing; reading the backup"));
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 1);

    // With neither file it is a fresh install, and nothing is said.
    std::remove(BackupFile().c_str());
    log.Clear();
    ResetEngine();
    EXPECT_FALSE(PlayerPrefs::HasKey("Cash"));
    // Counts entries of every kind, so even an informational message during the reset would fail
    // here.
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(SavedPreferences, TheFirstSaveAfterARecoveryKeepsTheWholeBackup) {
    PlayerPrefs::SetInt("Cash", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Cash", 2);
    PlayerPrefs::Save();
    // Kept as bytes, so the later comparison notices any rewrite of the backup, even one that
    // holds the same value.
    const std::string wholeBackup = ReadAll(BackupFile());
    Overwrite(MainFile(), "damaged");
    ResetEngine();
    ASSERT_EQ(PlayerPrefs::GetInt("Cash"), 1);

    PlayerPrefs::SetInt("Cash", 3);
    PlayerPrefs::Save();
    EXPECT_EQ(ReadAll(BackupFile()), wholeBackup) << "the damaged file never becomes the backup";
    // Damaged again: the backup still holds a whole version.
    Overwrite(MainFile(), "damaged");
    ResetEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 1);
    // Once a whole file is read, it is the one kept by the next save.
    PlayerPrefs::SetInt("Cash", 4);
    PlayerPrefs::Save();
    // This reload matters: it reads the main file with 4 as whole, which lets the next save turn
    // it into the backup. Without it the store would still be in the state that followed the
    // recovery, where the old backup is kept.
    ResetEngine();
    PlayerPrefs::SetInt("Cash", 5);
    PlayerPrefs::Save();
    // Loads the backup's text straight into the store, replacing the 5 held in memory, so the 4
    // below can only come from the backup.
    ASSERT_TRUE(PlayerPrefs::Deserialise(ReadAll(BackupFile())));
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 4);
}

TEST_F(SavedPreferences, AFailedSaveKeepsTheGoodCopy) {
    PlayerPrefs::SetInt("Cash", 1);
    PlayerPrefs::Save();
    PlayerPrefs::SetInt("Cash", 2);
    PlayerPrefs::Save();
    // Something that is no file stands at the main name: it can be neither read nor replaced.
    std::remove(MainFile().c_str());
    // The inner directory makes the outer one non-empty, and a rename cannot replace a non-empty
    // directory.
    std::filesystem::create_directories(MainFile() + "/in-the-way");
    log.Clear();
    ResetEngine();
    EXPECT_TRUE(log.Contains(LogType::Error, "cannot be read"));
    ASSERT_EQ(PlayerPrefs::GetInt("Cash"), 1);
    PlayerPrefs::SetInt("Cash", 3);
    PlayerPrefs::Save();
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot replace"));
    EXPECT_TRUE(PlayerPrefs::dirty()) << "a failed save is tried again";

    // Clears the obstacle with everything in it. The main file is then simply missing, the unsaved
    // 3 is dropped by the reset, and the backup with 1 is read.
    std::filesystem::remove_all(MainFile());
    ResetEngine();
    EXPECT_EQ(PlayerPrefs::GetInt("Cash"), 1) << "the backup survived the failed save";
}

namespace {
// Step at which KillAtStep ends the process; -1 matches none, so the save runs to its end.
int g_killAtStep = -1;
void KillAtStep(engine::detail::AtomicWriteStep step) {
    // SIGKILL cannot be caught, so no cleanup runs and the disk stays as it was at that step.
    if (static_cast<int>(step) == g_killAtStep) raise(SIGKILL);
}
}  // namespace

TEST_F(SavedPreferences, SurviveAKillAtEachStepOfTheSavesAfterARecovery) {
    // Each round: a whole backup beside a damaged file. A process recovers, saves the
    // next version and is killed at step k; a second process reads what is there, saves
    // again and is killed at step j. After every kill the version before that save or
    // the one it wrote comes back whole; -1 lets a save complete.
    const int steps = engine::detail::kAtomicWriteStepCount;
    // Forks a child that loads the files afresh, sets the pair and saves it. The hook and the step
    // number are set after the fork, so they change only the child's memory and the parent's own
    // saves are never killed.
    auto saveKilledAt = [&](int step, int version) {
        pid_t child = fork();
        if (child == 0) {
            PlayerPrefs::Load();
            SetPair(version);
            g_killAtStep = step;
            engine::detail::SetAtomicWriteHook(KillAtStep);
            PlayerPrefs::Save();
            // _exit skips exit handlers and the flushing of buffers copied from the parent, so the
            // child cannot finish the test run a second time.
            _exit(0);
        }
        int status = 0;
        // Waits until the child is gone, so the parent never reads files that are still being
        // written.
        waitpid(child, &status, 0);
        return status;
    };
    // Every pair of kill points is tried, with -1 for a save that completes, which makes (steps +
    // 1) squared rounds.
    for (int k = -1; k < steps; ++k) {
        for (int j = -1; j < steps; ++j) {
            SCOPED_TRACE(testing::Message() << "first save killed at " << k << ", second at " << j);
            // Each round starts without the files of the round before; removing one that does not
            // exist is no error here.
            std::filesystem::remove(MainFile());
            std::filesystem::remove(BackupFile());
            SetPair(1);
            PlayerPrefs::Save();
            SetPair(2);
            PlayerPrefs::Save();  // 1 is the backup
            Overwrite(MainFile(), "velkaro-prefs 2 0123456789abcdef\n{");
            ResetEngine();
            ASSERT_EQ(LoadedPair(), 1);

            saveKilledAt(k, 3);
            log.Clear();
            PlayerPrefs::Load();
            const int afterFirst = LoadedPair();
            // Either version is right, since the kill may fall before or after the new file takes
            // its place. A torn mix gives -1 and fails.
            EXPECT_TRUE(afterFirst == 1 || afterFirst == 3) << afterFirst;
            EXPECT_FALSE(log.Contains(LogType::Error, "starting with empty preferences"));
            if (k < 0) {
                EXPECT_EQ(afterFirst, 3);
            }

            saveKilledAt(j, 4);
            log.Clear();
            PlayerPrefs::Load();
            const int afterSecond = LoadedPair();
            // Measured against what the first save really left: if that was 3, the second may
            // leave 3 or 4, and falling back to 1 would be a loss.
            EXPECT_TRUE(afterSecond == afterFirst || afterSecond == 4) << afterSecond;
            EXPECT_FALSE(log.Contains(LogType::Error, "starting with empty preferences"));
            if (j < 0) {
                EXPECT_EQ(afterSecond, 4);
            }
        }
    }
}

TEST_F(SavedPreferences, SurviveAProcessKilledWhileSaving) {
    // A child saves pairs (a, b) with a == b over and over; it is killed at a random
    // moment. Whatever is on disk afterwards must be a whole pair, never a damaged file.
    Random::InitState(1234);
    // The files are kept from round to round, so later children start from whatever an earlier
    // kill left behind.
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        pid_t child = fork();
        // A failed fork returns -1, and kill with -1 would signal every process this one is
        // allowed to signal.
        ASSERT_GE(child, 0);
        if (child == 0) {
            PlayerPrefs::Load();
            for (int i = 1; i < 200000; ++i) {
                SetPair(i);
                PlayerPrefs::Save();
            }
            _exit(0);
        }
        // The wait is in microseconds, from 2 ms to about 32 ms; a draw of 10000 gives 12 ms. The
        // lower bound gives the child some time to start.
        usleep(static_cast<useconds_t>(2000 + Random::Range(0, 30000)));
        kill(child, SIGKILL);
        int status = 0;
        // kill only sends the signal, so the parent has to wait for the child's end before the
        // files are sure to stand still.
        waitpid(child, &status, 0);

        log.Clear();
        PlayerPrefs::Load();
        EXPECT_FALSE(log.Contains(LogType::Error, "damaged"));
        // A kill before the first save is complete may leave no pair at all, which is allowed.
        // Once "a" exists the pair must be whole, and as the child counts from 1, any whole pair
        // is above 0.
        if (PlayerPrefs::HasKey("a")) {
            EXPECT_GT(LoadedPair(), 0);
        }
    }
}
