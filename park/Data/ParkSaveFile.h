#pragma once
// The park's save file: one per park data asset, "<asset name>.dat" in the persistent data
// folder. Its layout, all numbers little-endian:
//
//   8 bytes   magic "VKPARK" 0x1A 0x0A
//   uint16    format version (1)
//   uint16    length of the layout text, then the text: every record's name and its
//             members' names and types in order (ThemePark, EntryGate, RideZone,
//             WorkerPoint, LevelUpData)
//   records   ThemePark's three arrays, each a uint32 count and its entries in member
//             order; a LevelUpData is uint8 level, int32 spent, int32 total, uint8 bool
//   uint32    CRC-32 of every byte before it
//
// The reader knows only these five records: a file whose layout text differs is foreign.
// Every count is checked against a cap and the bytes left before anything is allocated,
// trailing bytes are refused, and negative cash or payments read as 0.
//
// Saving goes through the shared storage of the persistent data folder, as the preferences
// do: a temporary file, synced and renamed into place; the file it replaces becomes the
// backup only when it is the version known whole (written by this run, or read and checked
// by Load), so the backup is always a good file. Loading falls back to the backup when the
// file is missing or bad; a bad file is moved aside ("<name>.damaged") rather than
// overwritten.

#include <cstdint>
#include <string>
#include <string_view>

#include "park/Data/ThemePark.h"

class ParkSaveFile {
public:
    static constexpr uint16_t kFormatVersion = 1;
    // More entries than any park holds; a count above it is a damaged or hostile file.
    static constexpr uint32_t kMaxEntries = 1024;

    enum class Source { Fresh, File, Backup };
    struct LoadResult {
        ThemePark park;
        Source source = Source::Fresh;
    };

    // Encodes into out (cleared first; its capacity is reused).
    static void Encode(const ThemePark& park, std::string& out);
    // False, with the reason, for anything but a whole file of this layout.
    static bool Decode(std::string_view bytes, ThemePark& out, std::string& error);

    // The tree of the file, else of its backup, else a fresh (empty) one. Failures are
    // logged as "Exception while loading File => {0}".
    static LoadResult Load(const std::string& fileName);
    // Failures are logged as "Exception while saving => {0}" and return false.
    static bool Save(const std::string& fileName, const ThemePark& park);
    // Removes the file, its backup, its damaged copy and any temporary left by a kill;
    // true when none of them remains.
    static bool Delete(const std::string& fileName);

    static std::string BackupName(const std::string& fileName) { return fileName + ".bak"; }
    static std::string DamagedName(const std::string& fileName) { return fileName + ".damaged"; }
};
