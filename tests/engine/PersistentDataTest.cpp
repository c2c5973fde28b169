/*
 * Checks the folder that holds saved files: which names it accepts, how a write replaces a file
 * and keeps a backup, and how the folder itself is chosen. A write makes the old content the
 * backup only if that content is known to be whole, either because this run wrote it and it is
 * unchanged or because the caller confirmed it after reading. Configure starts this knowledge
 * afresh, which the tests use to imitate a new run.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "tests/support/SceneFixture.h"

class PersistentFolder : public SceneFixture {};

TEST_F(PersistentFolder, RefusesNamesThatWouldLeaveTheFolder) {
    // Refused are the empty name, the two dot names and whatever contains a slash or a backslash.
    // Write and Remove apply the rule themselves, so a caller who skips IsSafeFileName still
    // cannot get out of the folder.
    for (const char* bad : {"", ".", "..", "../x", "a/b", "/etc/passwd", "a\\b"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PersistentData::IsSafeFileName(bad));
        EXPECT_FALSE(PersistentData::AtomicWrite(bad, "x"));
        EXPECT_FALSE(PersistentData::Remove(bad));
    }
    EXPECT_TRUE(PersistentData::AtomicWrite("park.dat", "data"));
    EXPECT_EQ(PersistentData::Read("park.dat").value_or(""), "data");
    EXPECT_TRUE(PersistentData::Remove("park.dat"));
    EXPECT_FALSE(PersistentData::Exists("park.dat"));
}

TEST_F(PersistentFolder, AtomicWriteKeepsThePreviousFileAsBackup) {
    ASSERT_TRUE(PersistentData::AtomicWrite("f.txt", "one"));
    ASSERT_TRUE(PersistentData::AtomicWrite("f.txt", "two"));
    EXPECT_EQ(PersistentData::Read("f.txt").value_or(""), "two");
    EXPECT_EQ(PersistentData::Read("f.txt.bak").value_or(""), "one");
    // The temporary file must not outlive a successful write.
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/f.txt.tmp"));
}

// Each row starts with "two" on disk and "one" as backup, changes something, then writes "three".
// If "two" is still known to be whole it moves to the backup; otherwise "one" stays, because a
// doubtful file must not replace the last good copy. In the damaged row the disk holds "tw", which
// is not what this run wrote.
TEST_F(PersistentFolder, OnlyAVersionKnownWholeBecomesTheBackup) {
    auto backup = [] { return PersistentData::Read("f.txt.bak").value_or("<none>"); };
    struct Case {
        const char* name;
        std::function<void()> between;  // what happens to f.txt ("two" when written) before "three" is written
        const char* expectedBackup;
    };
    const Case cases[] = {
        {"written by this run", [] {}, "two"},
        {"damaged on disk since", [&] { std::ofstream(dataDir + "/f.txt", std::ios::trunc) << "tw"; }, "one"},
        {"removed since", [&] { std::filesystem::remove(dataDir + "/f.txt"); }, "one"},
        {"read by a new run, unconfirmed", [] { PersistentData::Configure(PersistentData::folder()); }, "one"},
        {"read by a new run and confirmed",
         [] {
             // Same folder, but the record of what was written is gone; the content read back has
             // to be confirmed before it counts as whole again.
             PersistentData::Configure(PersistentData::folder());
             PersistentData::ConfirmWhole("f.txt", PersistentData::Read("f.txt").value_or(""));
         },
         "two"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both files go, so that no row inherits the backup of the row before it.
        std::filesystem::remove(dataDir + "/f.txt");
        std::filesystem::remove(dataDir + "/f.txt.bak");
        ASSERT_TRUE(PersistentData::AtomicWrite("f.txt", "one"));
        ASSERT_TRUE(PersistentData::AtomicWrite("f.txt", "two"));
        ASSERT_EQ(backup(), "one");
        c.between();
        ASSERT_TRUE(PersistentData::AtomicWrite("f.txt", "three"));
        EXPECT_EQ(PersistentData::Read("f.txt").value_or(""), "three");
        EXPECT_EQ(backup(), c.expectedBackup);
        EXPECT_FALSE(std::filesystem::exists(dataDir + "/f.txt.bak.tmp"));
    }
}

TEST_F(PersistentFolder, IsChosenFromTheCommandLineTheEnvironmentOrTheUserDataDirectory) {
    TempDir tmp;
    std::string explicitDir = tmp.path() + "/explicit";
    std::string envDir = tmp.path() + "/env";
    setenv("VELKARO_DATA_DIR", envDir.c_str(), 1);
    // The explicit folder wins although the environment variable is set. An empty argument then
    // falls back to that variable, and once it is unset, to the user data directory with a
    // subfolder added.
    ASSERT_TRUE(PersistentData::Configure(explicitDir));
    EXPECT_EQ(PersistentData::folder(), explicitDir);
    ASSERT_TRUE(PersistentData::Configure(""));
    EXPECT_EQ(PersistentData::folder(), envDir);
    unsetenv("VELKARO_DATA_DIR");
    std::string xdg = tmp.path() + "/xdg";
    setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    ASSERT_TRUE(PersistentData::Configure(""));
    EXPECT_EQ(PersistentData::folder(), xdg + "/velkaro");
    // Environment variables belong to the whole process, so each is unset once its step is done.
    unsetenv("XDG_DATA_HOME");
    EXPECT_FALSE(PersistentData::Configure("/"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Refusing persistent data folder"));
}
