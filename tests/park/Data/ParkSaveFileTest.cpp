/*
 * Checks that a park survives the trip through the save format and the disk, and that bad bytes
 * never reach the game as a park. Encode and Decode are tried on strings in memory, Save and Load
 * on real files in the fixture's data folder. The damage tests start from good bytes, edit them
 * and mostly recompute the checksum, so that a later check than the checksum has to refuse them.
 * The last part kills a forked child in the middle of a save and then loads in the parent what the
 * child left on disk.
 */
#include "park/Data/ParkSaveFile.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "tests/park/Data/ParkDataFixture.h"
#include "tests/support/SceneFixture.h"

namespace fs = std::filesystem;

namespace {
// A bare file name: ParkSaveFile places it in the data folder itself, and Path does the same for
// the tests' direct reads and writes.
constexpr const char* kFile = "TestPark.dat";

class SaveFile : public SceneFixture {
protected:
    std::string Path(const std::string& name) const { return dataDir + "/" + name; }
    void Write(const std::string& name, const std::string& bytes) const {
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the next call already sees the whole file. Existing content is replaced.
        std::ofstream(Path(name), std::ios::binary) << bytes;
    }
    std::string ReadBack(const std::string& name) const {
        std::ifstream in(Path(name), std::ios::binary);
        // A file that cannot be opened reads as an empty string, not as a failure; the kill tests
        // use that to accept an absent backup.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

std::string Encoded(const ThemePark& park) {
    std::string out;
    ParkSaveFile::Encode(park, out);
    return out;
}

// The CRC-32 the file ends with, recomputed after an edit (a hostile file is consistent).
uint32_t Crc(const std::string& bytes) {
    uint32_t c = 0xFFFFFFFFu;
    // The bytes are taken as unsigned: a negative char would be sign-extended and disturb the
    // upper 24 bits of c as well.
    for (unsigned char b : bytes) {
        c ^= b;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
}
// Drops the old four-byte checksum and appends a fresh one, low byte first. An edited file then
// passes the checksum, and Decode has to refuse it for the edit itself. The input must hold at
// least four bytes, or the subtraction wraps.
std::string Resealed(std::string bytes) {
    bytes.resize(bytes.size() - 4);
    uint32_t c = Crc(bytes);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<char>(c >> (8 * i)));
    return bytes;
}
// Overwrites four bytes in place, low byte first, without changing the length: 900 (0x384) becomes
// 84 03 00 00. The caller makes sure that all four bytes lie inside the string.
void PutU32(std::string& bytes, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
}
// Where the gate count lies: after the magic, the version, the layout length and the layout.
size_t CountOffset(const std::string& bytes) {
    // The length is 16 bits, low byte first. Both bytes go through uint8_t so that one above 0x7F
    // does not turn negative: 0x2C and 0x01 give 300, and the counts then start at 312.
    uint16_t layout = static_cast<uint8_t>(bytes[10]) | (static_cast<uint8_t>(bytes[11]) << 8);
    return 12u + layout;
}
}  // namespace

TEST_F(SaveFile, TheTreeComesBackAsItWasSaved) {
    const ThemePark park = SamplePark();
    ThemePark back;
    std::string error;
    // Memory comes first and the disk second, so a failure here points to the format and not to
    // the file handling.
    ASSERT_TRUE(ParkSaveFile::Decode(Encoded(park), back, error)) << error;
    EXPECT_TRUE(SamePark(park, back));
    ASSERT_TRUE(ParkSaveFile::Save(kFile, park));
    ParkSaveFile::LoadResult loaded = ParkSaveFile::Load(kFile);
    EXPECT_EQ(loaded.source, ParkSaveFile::Source::File);
    EXPECT_TRUE(SamePark(park, loaded.park));
    // An empty park (absent arrays) is a file of three empty arrays.
    ASSERT_TRUE(ParkSaveFile::Decode(Encoded(ThemePark{}), back, error)) << error;
    // back still holds the sample park from the first Decode, so lengths of zero also show that
    // Decode replaces old content instead of adding to it.
    EXPECT_EQ(Length(back.entryGates) + Length(back.rideZones) + Length(back.workerAIs), 0u);
}

TEST_F(SaveFile, TheFileStartsWithItsMagicVersionAndLayout) {
    const std::string bytes = Encoded(SamplePark());
    EXPECT_EQ(bytes.substr(0, 6), "VKPARK");
    EXPECT_EQ(bytes[8], 1);
    EXPECT_EQ(bytes[9], 0);
    // The file carries its own field names and types as text. That lets Decode tell a file with
    // other fields from a damaged one, as the foreign case in the next test shows.
    EXPECT_NE(bytes.find("LevelUpData{level:uint8;spentAmountOnLevelUp:int32;totalAmountToLevelUp:int32;"
                         "isUnlockerVisible:bool}"),
              std::string::npos);
    // The record bytes: three counts, 24 bytes a gate, 48 a zone, 10 a worker, then the checksum.
    EXPECT_EQ(bytes.size(), CountOffset(bytes) + 12 + 3 * 24 + 17 * 48 + 2 * 10 + 4);
}

TEST_F(SaveFile, DamagedTruncatedHostileAndForeignFilesAreRefused) {
    const std::string good = Encoded(SamplePark());
    const size_t counts = CountOffset(good);
    // Each case pairs the bytes with a fragment the error text must contain, so a file refused for
    // the wrong reason fails the test too.
    struct Case {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    std::vector<Case> cases;
    cases.push_back({"empty", "", "holds only"});
    cases.push_back({"garbage", std::string(300, 'x'), "not a park save file"});
    std::string flipped = good;
    // One changed bit, and the checksum is left as it was, so the mismatch itself is what must be
    // caught.
    flipped[good.size() / 2] ^= 0x10;
    cases.push_back({"a flipped byte", flipped, "checksum"});
    // The cuts fall inside the 12-byte header, inside the first count, halfway through, and one
    // byte before the end.
    for (size_t cut : {size_t{9}, counts + 2, good.size() / 2, good.size() - 1})
        cases.push_back({"cut short", good.substr(0, cut), ""});
    std::string huge = good;
    // A count this near the top of 32 bits would wrap if multiplied by a record size in 32 bits.
    // The expected message shows that the limit on the count stops it.
    PutU32(huge, counts, 0xFFFFFFF0u);
    cases.push_back({"a huge count", Resealed(huge), "more than the 1024"});
    std::string over = good;
    // 900 passes the limit of 1024, but 900 gates of 24 bytes need 21600 bytes and only 924 are
    // there from the counts onward.
    PutU32(over, counts, 900);
    cases.push_back({"a count past the end", Resealed(over), "ends early"});
    std::string trailing = good;
    // The extra bytes go in front of the checksum, because Resealed cuts off the last four bytes
    // and would otherwise remove part of them.
    trailing.insert(trailing.size() - 4, "xyz");
    cases.push_back({"trailing bytes", Resealed(trailing), "3 bytes follow"});
    std::string badBool = good;
    // The 4 skips the gate count. Within the gate, the level takes one byte and the two amounts
    // four each, so the bool is at offset 1 + 4 + 4 = 9.
    badBool[counts + 4 + 9] = 7;  // the first gate's isUnlockerVisible
    cases.push_back({"a bool of 7", Resealed(badBool), "isUnlockerVisible holds the byte 7"});
    std::string version = good;
    version[8] = 2;
    cases.push_back({"a later version", Resealed(version), "format version 2"});
    std::string foreign = good;
    const size_t at = foreign.find("savedCashValue");
    // Both names are 14 characters long, so the layout length and the offsets behind it stay right
    // and only the text differs.
    foreign.replace(at, 14, "savedCoinValue");
    cases.push_back({"another layout", Resealed(foreign), "another layout"});
    for (const Case& c : cases) {
        ThemePark out;
        std::string error;
        EXPECT_FALSE(ParkSaveFile::Decode(c.bytes, out, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
        // A refused file must not leave some of its gates behind in the output.
        EXPECT_EQ(Length(out.entryGates), 0u) << c.name;
    }
}

// Covers the whole round trip, so it holds whether Encode or Decode turns a negative amount into
// 0. INT32_MIN is among the values because its negation does not fit in 32 bits.
TEST_F(SaveFile, NegativeCashAndPaymentsReadAsNothing) {
    ThemePark park = SamplePark();
    (*park.entryGates)[1].savedCashValue = -50;
    (*park.rideZones)[4].shopCashValue = -1;
    (*park.rideZones)[5].rideCashValue = INT32_MIN;
    (*park.entryGates)[2].levelUpData.spentAmountOnLevelUp = -300;
    ThemePark back;
    std::string error;
    ASSERT_TRUE(ParkSaveFile::Decode(Encoded(park), back, error)) << error;
    EXPECT_EQ((*back.entryGates)[1].savedCashValue, 0);
    EXPECT_EQ((*back.rideZones)[4].shopCashValue, 0);
    EXPECT_EQ((*back.rideZones)[5].rideCashValue, 0);
    EXPECT_EQ((*back.entryGates)[2].levelUpData.spentAmountOnLevelUp, 0);
    // An untouched gate keeps its amount, which shows that the zeroes come from the negative
    // values alone.
    EXPECT_EQ((*back.entryGates)[0].savedCashValue, (*park.entryGates)[0].savedCashValue);
}

TEST_F(SaveFile, ABadFileIsMovedAsideAndTheBackupLoads) {
    const ThemePark first = SamplePark(3, 1), second = SamplePark(3, 2);
    ASSERT_TRUE(ParkSaveFile::Save(kFile, first));
    ASSERT_TRUE(ParkSaveFile::Save(kFile, second));
    // The second Save has kept the file of the first one, byte for byte, under the backup name.
    EXPECT_EQ(ReadBack(ParkSaveFile::BackupName(kFile)), Encoded(first));
    std::string damaged = ReadBack(kFile);
    // Byte 40 lies in the layout text, yet the log below names the checksum: the checksum is
    // tested before the layout is compared.
    damaged[40] ^= 0x55;
    Write(kFile, damaged);
    ParkSaveFile::LoadResult loaded = ParkSaveFile::Load(kFile);
    EXPECT_EQ(loaded.source, ParkSaveFile::Source::Backup);
    EXPECT_TRUE(SamePark(loaded.park, first));
    EXPECT_TRUE(log.Contains(LogType::Error, "Exception while loading File => TestPark.dat: the checksum"));
    EXPECT_FALSE(fs::exists(Path(kFile)));
    // The bad file is renamed with its bytes unchanged, so it can still be looked into, and its
    // old name is free for the next save.
    EXPECT_EQ(ReadBack(ParkSaveFile::DamagedName(kFile)), damaged);
    // With the backup bad too, the park starts fresh.
    Write(ParkSaveFile::BackupName(kFile), "junk");
    loaded = ParkSaveFile::Load(kFile);
    EXPECT_EQ(loaded.source, ParkSaveFile::Source::Fresh);
    EXPECT_EQ(Length(loaded.park.entryGates), 0u);
}

TEST_F(SaveFile, TheBackupIsOnlyEverAWholeFile) {
    const ThemePark a = SamplePark(3, 1), b = SamplePark(3, 2), c = SamplePark(3, 3);
    ASSERT_TRUE(ParkSaveFile::Save(kFile, a));
    ASSERT_TRUE(ParkSaveFile::Save(kFile, b));
    EXPECT_EQ(ReadBack(ParkSaveFile::BackupName(kFile)), Encoded(a));
    // The file goes bad on the disk; the next save must not keep it as the backup.
    Write(kFile, ReadBack(kFile).substr(0, 100));
    ASSERT_TRUE(ParkSaveFile::Save(kFile, c));
    EXPECT_EQ(ReadBack(kFile), Encoded(c));
    // The file of b was cut to 100 bytes, so saving c does not promote it, and the backup stays at
    // a, two saves back. The save after that finds c whole and keeps it.
    EXPECT_EQ(ReadBack(ParkSaveFile::BackupName(kFile)), Encoded(a));
    ASSERT_TRUE(ParkSaveFile::Save(kFile, a));
    EXPECT_EQ(ReadBack(ParkSaveFile::BackupName(kFile)), Encoded(c));
    // In a new run, a file is kept as the backup once Load has checked it.
    ResetEngine();
    ASSERT_EQ(ParkSaveFile::Load(kFile).source, ParkSaveFile::Source::File);
    ASSERT_TRUE(ParkSaveFile::Save(kFile, b));
    EXPECT_EQ(ReadBack(ParkSaveFile::BackupName(kFile)), Encoded(a));
}

namespace {
// The value -1 matches no step. Only the forked child sets it, in its own copy of memory, so saves
// in the parent are not interrupted.
int g_killAtStep = -1;
void KillAtStep(engine::detail::AtomicWriteStep step) {
    // SIGKILL cannot be handled: no destructor runs and no stream is flushed, so the disk stays as
    // the step left it.
    if (static_cast<int>(step) == g_killAtStep) ::raise(SIGKILL);
}
}  // namespace

TEST_F(SaveFile, AKillAtEachStepOfASaveLeavesTheOldOrTheNewPark) {
    const ThemePark a = SamplePark(3, 1), b = SamplePark(3, 2);
    const std::string bytesA = Encoded(a), bytesB = Encoded(b);
    // Going through each step up to the count makes a step added to the atomic write part of this
    // test without an edit here.
    for (int step = 0; step < engine::detail::kAtomicWriteStepCount; ++step) {
        SCOPED_TRACE(testing::Message() << "killed after step " << step);
        // Every round starts with only a on disk and no backup, so one round's leftovers cannot
        // make the next one pass.
        fs::remove(Path(kFile));
        fs::remove(Path(ParkSaveFile::BackupName(kFile)));
        ResetEngine();
        ASSERT_TRUE(ParkSaveFile::Save(kFile, a));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Load checks the file first, so the save of b may keep it as the backup. The hook is
            // installed just before that save. If no kill comes, the child leaves through _exit,
            // which keeps it from running on into the parent's remaining tests.
            ParkSaveFile::Load(kFile);
            g_killAtStep = step;
            engine::detail::SetAtomicWriteHook(KillAtStep);
            ParkSaveFile::Save(kFile, b);
            ::_exit(0);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        // A child that got through the save would exit normally, so this also proves that the step
        // was reached and the kill took place.
        EXPECT_TRUE(WIFSIGNALED(status));
        ResetEngine();
        ParkSaveFile::LoadResult loaded = ParkSaveFile::Load(kFile);
        EXPECT_TRUE(loaded.source == ParkSaveFile::Source::File || loaded.source == ParkSaveFile::Source::Backup);
        EXPECT_TRUE(SamePark(loaded.park, a) || SamePark(loaded.park, b));
        const std::string now = ReadBack(kFile);
        // Nothing under the main name is accepted, as long as Load found a park in the backup.
        // Part of a file is not accepted.
        EXPECT_TRUE(now.empty() || now == bytesA || now == bytesB) << now.size() << " bytes";
        EXPECT_EQ(log.Count(LogType::Error, "Exception while loading"), 0);
    }
}

TEST_F(SaveFile, AKillDuringASaveLeavesTheOldOrTheNewFile) {
    const ThemePark a = SamplePark(3, 1), b = SamplePark(3, 2);
    ASSERT_TRUE(ParkSaveFile::Save(kFile, a));
    const std::string bytesA = Encoded(a), bytesB = Encoded(b);
    // The kill comes after 300 microseconds in the first round and 700 later in each following
    // one, up to 17100, so it lands at varied points of the writing.
    for (int round = 0; round < 25; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The loop has no end: the child writes b, a, b and so on until it is killed, and
            // never returns into the test runner.
            for (int i = 0;; ++i)
                ParkSaveFile::Save(kFile, i % 2 ? a : b);
        }
        ::usleep(static_cast<useconds_t>(300 + 700 * round));
        ::kill(child, SIGKILL);
        // Waiting for the child makes sure that nobody writes any more when the files are read
        // below.
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::string now = ReadBack(kFile);
        // The main file must be one whole park after every kill; the backup alone may be absent.
        EXPECT_TRUE(now == bytesA || now == bytesB) << "round " << round << ": " << now.size() << " bytes";
        const std::string backup = ReadBack(ParkSaveFile::BackupName(kFile));
        EXPECT_TRUE(backup.empty() || backup == bytesA || backup == bytesB) << "round " << round;
        ParkSaveFile::LoadResult loaded = ParkSaveFile::Load(kFile);
        EXPECT_EQ(loaded.source, ParkSaveFile::Source::File) << "round " << round;
    }
}

TEST_F(SaveFile, DeletingRemovesOnlyThisParksFiles) {
    ASSERT_TRUE(ParkSaveFile::Save(kFile, SamplePark()));
    // The second save is there to create a backup. With the damaged file written by hand, all
    // three names exist before Delete runs.
    ASSERT_TRUE(ParkSaveFile::Save(kFile, SamplePark()));
    Write(ParkSaveFile::DamagedName(kFile), "old");
    // This one has the same extension and lies in the same folder, so deleting by pattern instead
    // of by name would be noticed.
    Write("OtherPark.dat", "keep");
    Write("notes.txt", "keep");
    fs::create_directory(Path("screens"));
    EXPECT_TRUE(ParkSaveFile::Delete(kFile));
    for (const std::string& gone :
         {std::string(kFile), ParkSaveFile::BackupName(kFile), ParkSaveFile::DamagedName(kFile)})
        EXPECT_FALSE(fs::exists(Path(gone))) << gone;
    for (const char* kept : {"OtherPark.dat", "notes.txt", "screens"})
        EXPECT_TRUE(fs::exists(Path(kept))) << kept;
    // Nothing there is nothing to fail on.
    EXPECT_TRUE(ParkSaveFile::Delete(kFile));
}
