/*
 * Turns a park's saved progress into one checksummed byte string and back, and keeps it on disk
 * with a backup. Encode works out the exact size first and fills it through Writer; Decode checks
 * length, magic, checksum, version and layout text in that order, then reads the records through
 * Reader in the order Encode wrote them. Load tries the file, then its backup, then settles for an
 * empty park, while Save encodes and hands the bytes to PersistentData. A change to a saved record
 * has to reach the layout text, the byte sizes, Encode and Decode together.
 */
#include "park/Data/ParkSaveFile.h"

#include <array>
#include <cstring>
#include <filesystem>
#include <optional>

#include "engine/core/StringFormat.h"
#include "engine/io/PersistentData.h"
#include "foundation/AddOns/Debugger.h"

using AddOns::Debugger;

namespace {
constexpr char kMagic[8] = {'V', 'K', 'P', 'A', 'R', 'K', 0x1A, 0x0A};
// Decode compares this text with the one in the file. Changing it makes existing saves unreadable;
// changing a record without it would let old bytes be read as the wrong members.
constexpr std::string_view kLayout =
    "ThemePark{entryGates:EntryGate[];rideZones:RideZone[];workerAIs:WorkerPoint[]}"
    "EntryGate{levelUpData:LevelUpData;gateKeeperLevelUpData:LevelUpData;savedCashValue:int32}"
    "RideZone{rideLevelUpData:LevelUpData;decorLevelUpData:LevelUpData;shopLevelUpData:LevelUpData;"
    "rideboyLevelUpData:LevelUpData;shopCashValue:int32;rideCashValue:int32}"
    "WorkerPoint{levelUpData:LevelUpData}"
    "LevelUpData{level:uint8;spentAmountOnLevelUp:int32;totalAmountToLevelUp:int32;isUnlockerVisible:bool}";
// Sizes as written, without struct padding: 10 bytes for a LevelUpData, hence 24 for a gate, 48
// for a zone and 10 for a worker. Encode sizes its buffer by them and Count its limit, so they
// must match what is really written.
constexpr size_t kLevelUpBytes = 1 + 4 + 4 + 1;
constexpr size_t kGateBytes = 2 * kLevelUpBytes + 4;
constexpr size_t kZoneBytes = 4 * kLevelUpBytes + 4 + 4;
constexpr size_t kWorkerBytes = kLevelUpBytes;
constexpr size_t kHeaderBytes = sizeof kMagic + 2 + 2 + kLayout.size();

// CRC-32 (the polynomial of zip and PNG), eight bytes a step through eight tables.
using CrcTables = std::array<std::array<uint32_t, 256>, 8>;
constexpr CrcTables kCrcTables = [] {
    CrcTables t{};
    // Entry i is byte i pushed through eight single-bit steps: 128 shifts down to 1 in seven of
    // them, and the eighth leaves 0xEDB88320.
    for (uint32_t i = 0; i < 256; ++i) {
        uint32_t c = i;
        for (int k = 0; k < 8; ++k)
            c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        t[0][i] = c;
    }
    // Table k carries a byte's effect past k further zero bytes, so each table builds on the one
    // before it.
    for (size_t k = 1; k < 8; ++k)
        for (uint32_t i = 0; i < 256; ++i)
            t[k][i] = (t[k - 1][i] >> 8) ^ t[0][t[k - 1][i] & 0xFFu];
    return t;
}();

// Assembled byte by byte, so the result does not depend on the machine's byte order or on
// alignment.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}

uint32_t Crc32(std::string_view bytes) {
    const auto& t = kCrcTables;
    auto p = reinterpret_cast<const unsigned char*>(bytes.data());
    size_t n = bytes.size();
    uint32_t c = 0xFFFFFFFFu;
    for (; n >= 8; p += 8, n -= 8) {
        // The running value is 32 bits wide, so it mixes into the first four bytes only. The first
        // byte has seven more behind it in the step and goes through t[7]; the last has none and
        // goes through t[0].
        const uint32_t one = Le32(p) ^ c, two = Le32(p + 4);
        c = t[7][one & 0xFFu] ^ t[6][(one >> 8) & 0xFFu] ^ t[5][(one >> 16) & 0xFFu] ^ t[4][one >> 24] ^
            t[3][two & 0xFFu] ^ t[2][(two >> 8) & 0xFFu] ^ t[1][(two >> 16) & 0xFFu] ^ t[0][two >> 24];
    }
    // The up to seven bytes left over go one at a time. Empty input skips both loops and yields 0.
    for (; n > 0; ++p, --n)
        c = t[0][(c ^ *p) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// [writing] into a buffer sized beforehand.
struct Writer {
    // The next byte to fill. Nothing here checks for the end, so the buffer must already have its
    // full size and must not be resized while the writer is in use.
    char* at;
    void U8(uint8_t v) { *at++ = static_cast<char>(v); }
    void U16(uint16_t v) {
        U8(static_cast<uint8_t>(v));
        U8(static_cast<uint8_t>(v >> 8));
    }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            U8(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void Bytes(const char* p, size_t n) {
        std::memcpy(at, p, n);
        at += n;
    }
    // Order and widths mirror ReadLevelUp and add up to kLevelUpBytes.
    void LevelUp(const LevelUpData& d) {
        U8(d.level);
        I32(d.spentAmountOnLevelUp);
        I32(d.totalAmountToLevelUp);
        U8(d.isUnlockerVisible ? 1 : 0);
    }
};

// [reading]
class Reader {
public:
    // Keeps only a view, so the bytes must outlive the reader.
    explicit Reader(std::string_view bytes) : _b(bytes) {}
    size_t left() const { return _b.size() - _at; }
    size_t at() const { return _at; }
    // The first reason is kept, as later failures may merely follow from it. Reading can go on
    // after a failure, giving zeros once the bytes run out, so callers test ok() before they use a
    // count or the finished park.
    bool Fail(std::string why) {
        if (_error.empty()) _error = std::move(why);
        return false;
    }
    const std::string& error() const { return _error; }
    bool ok() const { return _error.empty(); }

    uint8_t U8() {
        if (left() < 1) return Fail("the file ends early"), 0;
        return static_cast<uint8_t>(_b[_at++]);
    }
    uint16_t U16() {
        // Two declarators fix the order, low byte first; the operands of a single | expression
        // could be read in either order.
        uint16_t lo = U8(), hi = U8();
        return static_cast<uint16_t>(lo | (hi << 8));
    }
    uint32_t U32() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i)
            v |= static_cast<uint32_t>(U8()) << (8 * i);
        return v;
    }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    bool Bool(const char* member) {
        uint8_t v = U8();
        if (v > 1) Fail(text::Format("{0} holds the byte {1}, not a truth value", member, static_cast<int>(v)));
        return v == 1;
    }
    std::string_view Take(size_t n) {
        if (left() < n) return Fail("the file ends early"), std::string_view{};
        std::string_view s = _b.substr(_at, n);
        _at += n;
        return s;
    }

    // A count, checked against the cap and the bytes left before its entries are made.
    uint32_t Count(const char* array, size_t entryBytes) {
        // Two gates need 2 * 24 + 4 = 52 bytes left. The product is taken in 64 bits so it cannot
        // overflow, and keeping the trailer out of the room for entries means reading them never
        // runs into it.
        uint32_t n = U32();
        if (!ok()) return 0;
        if (n > ParkSaveFile::kMaxEntries)
            return Fail(text::Format("{0} claims {1} entries, more than the {2} a park holds", array, n,
                                     ParkSaveFile::kMaxEntries)),
                   0;
        // The checksum trailer follows the records.
        if (static_cast<uint64_t>(n) * entryBytes + 4 > left())
            return Fail(text::Format("{0} claims {1} entries but the file ends early", array, n)), 0;
        return n;
    }

private:
    std::string_view _b;
    size_t _at = 0;
    std::string _error;
};

LevelUpData ReadLevelUp(Reader& r) {
    LevelUpData d;
    d.level = r.U8();
    // A payment below nothing is no payment.
    d.spentAmountOnLevelUp = std::max(r.I32(), 0);
    d.totalAmountToLevelUp = r.I32();
    d.isUnlockerVisible = r.Bool("isUnlockerVisible");
    return d;
}
int32_t Cash(Reader& r) {
    return std::max(r.I32(), 0);
}

std::optional<std::string> PathOf(const std::string& name) {
    return PersistentData::PathFor(name);
}

// A bad file is kept for a look later, under a name the game never loads.
void MoveAside(const std::string& fileName) {
    auto from = PathOf(fileName), to = PathOf(ParkSaveFile::DamagedName(fileName));
    if (!from || !to) return;
    std::error_code ec;
    // The rename replaces an earlier damaged copy, so just the latest one is kept.
    std::filesystem::rename(*from, *to, ec);
    if (ec) Debugger::LogError("Could not move " + fileName + " aside: " + ec.message());
}
}  // namespace

void ParkSaveFile::Encode(const ThemePark& park, std::string& out) {
    // An absent array is written as a count of 0 and comes back from Decode as an empty array, not
    // a null one.
    const size_t gates = Length(park.entryGates), zones = Length(park.rideZones), workers = Length(park.workerAIs);
    // The three counts take 12 bytes and the checksum 4: one gate, no zones and two workers need
    // 12 + 24 + 20 + 4 = 60 bytes after the header. Every byte is overwritten below, so what a
    // reused string held before does not matter.
    out.resize(kHeaderBytes + 12 + gates * kGateBytes + zones * kZoneBytes + workers * kWorkerBytes + 4);
    Writer w{out.data()};
    w.Bytes(kMagic, sizeof kMagic);
    w.U16(kFormatVersion);
    w.U16(static_cast<uint16_t>(kLayout.size()));
    w.Bytes(kLayout.data(), kLayout.size());
    w.U32(static_cast<uint32_t>(gates));
    for (size_t i = 0; i < gates; ++i) {
        const EntryGate& g = (*park.entryGates)[i];
        w.LevelUp(g.levelUpData);
        w.LevelUp(g.gateKeeperLevelUpData);
        w.I32(g.savedCashValue);
    }
    w.U32(static_cast<uint32_t>(zones));
    for (size_t i = 0; i < zones; ++i) {
        const RideZone& z = (*park.rideZones)[i];
        w.LevelUp(z.rideLevelUpData);
        w.LevelUp(z.decorLevelUpData);
        w.LevelUp(z.shopLevelUpData);
        w.LevelUp(z.rideboyLevelUpData);
        w.I32(z.shopCashValue);
        w.I32(z.rideCashValue);
    }
    w.U32(static_cast<uint32_t>(workers));
    for (size_t i = 0; i < workers; ++i)
        w.LevelUp((*park.workerAIs)[i].levelUpData);
    // Has to come last, since it covers all the bytes written so far.
    w.U32(Crc32(std::string_view(out.data(), out.size() - 4)));
}

bool ParkSaveFile::Decode(std::string_view bytes, ThemePark& out, std::string& error) {
    // At least 16 bytes, so the magic can be compared and taking 4 off the size below cannot wrap.
    if (bytes.size() < sizeof kMagic + 2 + 2 + 4) {
        error = text::Format("the file holds only {0} bytes", bytes.size());
        return false;
    }
    if (std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) {
        error = "the file is not a park save file";
        return false;
    }
    Reader trailer(bytes.substr(bytes.size() - 4));
    // Tested before version and layout, so that those messages describe a file as it was written
    // and not a damaged one.
    if (trailer.U32() != Crc32(bytes.substr(0, bytes.size() - 4))) {
        error = "the checksum does not match: the file is damaged";
        return false;
    }
    // The view still includes the trailer, which is why Count and the final check both allow for 4
    // more bytes.
    Reader r(bytes.substr(0, bytes.size()));
    r.Take(sizeof kMagic);
    const uint16_t version = r.U16();
    if (version != kFormatVersion) {
        error = text::Format("format version {0} is not one this game reads", version);
        return false;
    }
    const uint16_t layoutBytes = r.U16();
    // A length that runs past the end gives an empty view, which fails this comparison as well.
    if (r.Take(layoutBytes) != kLayout) {
        error = "the file holds records of another layout";
        return false;
    }
    // Filled apart from out, which changes only after everything has been read without an error.
    ThemePark park;
    const uint32_t gates = r.Count("entryGates", kGateBytes);
    if (r.ok()) {
        park.entryGates = MakeArray<EntryGate>(gates);
        for (EntryGate& g : *park.entryGates) {
            g.levelUpData = ReadLevelUp(r);
            g.gateKeeperLevelUpData = ReadLevelUp(r);
            g.savedCashValue = Cash(r);
        }
    }
    const uint32_t zones = r.ok() ? r.Count("rideZones", kZoneBytes) : 0;
    if (r.ok()) {
        park.rideZones = MakeArray<RideZone>(zones);
        for (RideZone& z : *park.rideZones) {
            z.rideLevelUpData = ReadLevelUp(r);
            z.decorLevelUpData = ReadLevelUp(r);
            z.shopLevelUpData = ReadLevelUp(r);
            z.rideboyLevelUpData = ReadLevelUp(r);
            z.shopCashValue = Cash(r);
            z.rideCashValue = Cash(r);
        }
    }
    const uint32_t workers = r.ok() ? r.Count("workerAIs", kWorkerBytes) : 0;
    if (r.ok()) {
        park.workerAIs = MakeArray<WorkerPoint>(workers);
        for (WorkerPoint& w : *park.workerAIs)
            w.levelUpData = ReadLevelUp(r);
    }
    // Count has made sure that 4 bytes remain beyond the last entries, so the subtraction cannot
    // wrap.
    if (r.ok() && r.left() != 4) r.Fail(text::Format("{0} bytes follow the records", r.left() - 4));
    if (!r.ok()) {
        error = r.error();
        return false;
    }
    out = std::move(park);
    return true;
}

ParkSaveFile::LoadResult ParkSaveFile::Load(const std::string& fileName) {
    LoadResult result;
    std::string error;
    // When nothing could be read there is nothing to move aside, and control goes straight to the
    // backup.
    if (std::optional<std::string> bytes = PersistentData::Read(fileName)) {
        if (Decode(*bytes, result.park, error)) {
            // Checked whole: the next save may keep it as the backup.
            PersistentData::ConfirmWhole(fileName, *bytes);
            result.source = Source::File;
            return result;
        }
        Debugger::LogError(text::Format("Exception while loading File => {0}",
                                        fileName + ": " + error + "; it is kept as " + DamagedName(fileName)));
        // Frees the name, so that the next save does not write over the bad file.
        MoveAside(fileName);
    }
    const std::string backup = BackupName(fileName);
    if (std::optional<std::string> bytes = PersistentData::Read(backup)) {
        if (Decode(*bytes, result.park, error)) {
            Debugger::LogInfo("The park is restored from its backup " + backup);
            // The main file is not rewritten here; the restored park reaches it with the next
            // Save. A bad backup, unlike a bad main file, stays where it is.
            result.source = Source::Backup;
            return result;
        }
        Debugger::LogError(text::Format("Exception while loading File => {0}", backup + ": " + error));
    }
    result.park = ThemePark{};
    result.source = Source::Fresh;
    return result;
}

bool ParkSaveFile::Save(const std::string& fileName, const ThemePark& park) {
    // Keeps its capacity from one save to the next; each thread has its own, so saves on two
    // threads do not share a buffer.
    thread_local std::string bytes;
    Encode(park, bytes);
    // The shared storage keeps the file it replaces as the backup only when that is the
    // version known whole (written by this run, or read and checked by Load).
    if (!PersistentData::AtomicWrite(fileName, bytes)) {
        Debugger::LogError(text::Format("Exception while saving => {0}", "could not write " + fileName));
        return false;
    }
    return true;
}

bool ParkSaveFile::Delete(const std::string& fileName) {
    bool gone = true;
    // A failure on one name does not stop the others from being tried.
    for (const std::string& name : {fileName, BackupName(fileName), DamagedName(fileName), fileName + ".tmp"}) {
        auto path = PathOf(name);
        if (!path) {
            gone = false;
            continue;
        }
        std::error_code ec;
        // Removing a file that does not exist sets no error, so a missing one counts as gone.
        std::filesystem::remove(*path, ec);
        if (ec) {
            Debugger::LogError("Could not delete " + name + ": " + ec.message());
            gone = false;
        }
    }
    return gone;
}
