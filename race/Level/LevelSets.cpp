/*
 * Turns parsed assets into level sets and progression tables. The readers give up at the first bad
 * entry by raising an error through the node, which knows its place in the asset. LoadFile and
 * LoadProgressionFile catch it, so their callers get a log line and an empty result instead of an
 * exception. TablesOf then picks one set's tables from the loaded list.
 */
#include "race/Level/LevelSets.h"

#include "engine/data/AssetReader.h"
#include "engine/data/ParsedAssetCache.h"
#include "engine/log/Debug.h"

namespace LevelSets {

namespace {
VehicleType ReadVehicle(const AssetNode& node) {
    std::string name = node.AsString();
    auto type = VehicleTypeFromName(name);
    // Fail has to leave by an exception, because the return below dereferences the optional.
    if (!type) node.Fail("unknown vehicle type \"" + name + "\"");
    return *type;
}

VehicleProgressionStat ReadProgression(const AssetNode& node) {
    VehicleProgressionStat s;
    s.vehicleType = ReadVehicle(node["vehicleType"]);
    s.vehicleProgression = {node.Float("from"), node.Float("to")};
    return s;
}

// Keeps the order of the list. The records carry no level number, so their position alone ties
// them to a level.
std::vector<VehicleProgressionStat> ReadTable(const AssetNode& node) {
    if (!node.IsArray()) node.Fail("expected a list of progression records");
    std::vector<VehicleProgressionStat> out;
    for (size_t i = 0; i < node.size(); ++i)
        out.push_back(ReadProgression(node.At(i)));
    return out;
}
}  // namespace

LevelSet FromAsset(const AssetNode& root) {
    AssetNode list = root["levels"];
    if (!list.IsArray()) list.Fail("expected a list of levels");
    LevelSet set;
    for (size_t i = 0; i < list.size(); ++i) {
        // The label puts the level into error messages; the third entry reads "level 2".
        AssetNode entry = list.At(i).Labelled("level " + std::to_string(i));
        auto data = std::make_shared<LevelData>();
        Level& level = data->level;
        // Inserting an entry in the asset renumbers all the levels behind it.
        level.levelNo = static_cast<int>(i);
        AssetNode vehicles = entry["vehicles"];
        if (!vehicles.IsArray()) vehicles.Fail("expected a list of vehicles");
        for (size_t v = 0; v < vehicles.size(); ++v)
            level.vehicles.push_back(ReadVehicle(vehicles.At(v)));
        AssetNode platforms = entry["platforms"];
        if (!platforms.IsArray()) platforms.Fail("expected a list of sections");
        for (size_t p = 0; p < platforms.size(); ++p) {
            AssetNode kind = platforms.At(p);
            std::string name = kind.AsString();
            auto type = ObstacleTypeFromName(name);
            if (!type) kind.Fail("unknown section kind \"" + name + "\"");
            level.platforms.push_back(*type);
        }
        // The record is optional: a level without one is accepted and nothing is assigned here.
        if (entry.Has("progression"))
            level.vehicleProgressionStat =
                std::make_shared<VehicleProgressionStat>(ReadProgression(entry["progression"]));
        set.push_back(std::move(data));
    }
    return set;
}

LevelSet LoadFile(const std::string& path) {
    // Each level builds the race scene anew and with it reads the sets again; every
    // build gets levels of its own.
    static ParsedAssetCache<LevelSet> cache;
    try {
        // Copying the set alone would copy pointers, and a change to a level would reach the
        // cached one. This makes a new LevelData for each slot and keeps a null slot null, so the
        // indices hold.
        return cache.Load(path, FromAsset, [](const LevelSet& set) {
            LevelSet copy;
            copy.reserve(set.size());
            for (const auto& level : set)
                copy.push_back(level ? std::make_shared<LevelData>(*level) : nullptr);
            return copy;
        });
    } catch (const AssetError& e) {
        // Logged as it stands, since an AssetError already names the file; the general handler
        // below adds the path itself.
        Debug::LogError(e.what());
        return {};
    } catch (const std::exception& e) {
        Debug::LogError(path + ": cannot be loaded (" + e.what() + ")");
        return {};
    }
}

std::vector<std::pair<std::string, ProgressionTables>> ProgressionFromAsset(const AssetNode& root) {
    AssetNode sets = root["sets"];
    if (!sets.IsObject()) sets.Fail("expected the tables of each level set");
    std::vector<std::pair<std::string, ProgressionTables>> out;
    // Walks the fixed file names, not the asset's keys, so tables stored under another name are
    // not read.
    for (const char* file : kSetFiles) {
        AssetNode node = sets[file];
        ProgressionTables t;
        t.defaultProgression = ReadTable(node["defaultProgression"]);
        t.firstProgressionVariant = ReadTable(node["firstProgressionVariant"]);
        t.secondProgressionVariant = ReadTable(node["secondProgressionVariant"]);
        out.emplace_back(file, std::move(t));
    }
    return out;
}

std::vector<std::pair<std::string, ProgressionTables>> LoadProgressionFile(const std::string& path) {
    static ParsedAssetCache<std::vector<std::pair<std::string, ProgressionTables>>> cache;
    try {
        // The tables hold their records by value, so no copying function is passed as in LoadFile.
        return cache.Load(path, ProgressionFromAsset);
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return {};
    } catch (const std::exception& e) {
        Debug::LogError(path + ": cannot be loaded (" + e.what() + ")");
        return {};
    }
}

// Returns a copy. An unknown file name gives three empty tables, which the caller can tell by
// empty().
ProgressionTables TablesOf(const std::vector<std::pair<std::string, ProgressionTables>>& all,
                           const std::string& setFile) {
    for (const auto& [file, tables] : all)
        if (file == setFile) return tables;
    return {};
}

}  // namespace LevelSets
