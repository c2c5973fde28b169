/*
 * Turns vehicles.json into a VehicleData whose entries and speed rows can be indexed by
 * enumeration value. LoadFromFile hands FromAsset to a cache as the parser, FromAsset builds one
 * Vehicle per entry, and ReadStats builds each stats record with its speed table. Both builders
 * report a bad value through Fail, which has to throw, since the code after a check relies on it
 * having passed. LoadFromFile turns the exception into a logged error and a null result.
 */
#include "race/SO/VehicleData.h"
#include "engine/data/AssetReader.h"
#include "engine/data/ParsedAssetCache.h"
#include "engine/log/Debug.h"

// vehicles.json:
//   { "unlockAllVehicles": false,
//     "vehicles": [ { "vehicleType": "Human",
//                     "vehicleStats": [ { "mass": 1, "sphereCastRadius": 0.5, ...,
//                                         "obstacleBasedSpeeds": [ { "obstacleType": "Road", "speed": 10 }, ... 28 rows
//                                         ] } ] },
//                   ... 17 entries in VehicleType order ] }
// Every lookup indexes by enumeration value, so the order and the counts are checked
// here rather than trusted later.

namespace {
VehicleStats ReadStats(const AssetNode& node) {
    VehicleStats s;
    s.mass = node.IntOr("mass", 1);
    s.frontRaycastDistance = node.FloatOr("frontRaycastDistance", 0.0f);
    s.targetSpeed = node.FloatOr("targetSpeed", 0.0f);
    s.upwardSpeed = node.FloatOr("upwardSpeed", 0.0f);
    s.maxtargetHeight = node.FloatOr("maxtargetHeight", 0.0f);
    s.minTargetHeight = node.FloatOr("minTargetHeight", 0.0f);
    s.initialHeight = node.FloatOr("initialHeight", 0.0f);
    s.sphereCastRadius = node.FloatOr("sphereCastRadius", 0.5f);
    s.rayhitDistance = node.FloatOr("rayhitDistance", 0.0f);
    s.gliderSpeedBoost = node.FloatOr("gliderSpeedBoost", 0.0f);
    s.isColliding = node.BoolOr("isColliding", false);
    // An omitted mass or radius has already become 1 or 0.5 and passes; only a value written as 0
    // or below fails.
    if (s.mass <= 0) node["mass"].Fail("expected a mass above 0");
    if (s.sphereCastRadius <= 0.0f) node["sphereCastRadius"].Fail("expected a radius above 0");

    AssetNode rows = node["obstacleBasedSpeeds"];
    if (!rows.IsArray()) rows.Fail("expected a list of speeds");
    if (rows.size() != static_cast<size_t>(kObstacleTypeCount))
        rows.Fail("expected " + std::to_string(kObstacleTypeCount) + " rows, one per section kind, got " +
                  std::to_string(rows.size()));
    auto table = std::make_shared<std::vector<ObstacleBasedSpeed>>();
    for (size_t i = 0; i < rows.size(); ++i) {
        // The row count checked above keeps i inside the name table.
        AssetNode row = rows.At(i).Labelled(std::string(kObstacleTypeNames[i]));
        std::string kind = row.String("obstacleType");
        auto type = ObstacleTypeFromName(kind);
        if (!type) row["obstacleType"].Fail("unknown section kind \"" + kind + "\"");
        // With "Stairs" (value 2) in row 1, 2 differs from 1 and the load fails. Together with the
        // row count this also rules out duplicates and gaps, which is what lets SpeedOn index
        // without searching.
        if (static_cast<size_t>(*type) != i)
            row["obstacleType"].Fail("row " + std::to_string(i) + " must be " + std::string(kObstacleTypeNames[i]) +
                                     ", got " + kind);
        float speed = row.Float("speed");
        // Negated so that NaN, which fails every ordered comparison, is rejected too. A speed of 0
        // is valid and means the shape cannot pass.
        if (!(speed >= 0.0f)) row["speed"].Fail("expected a speed of 0 or more");
        table->push_back({*type, speed});
    }
    // From here on the table is reached through a pointer to const, so copies of the stats can
    // share it.
    s.obstacleBasedSpeeds = std::move(table);
    return s;
}
}  // namespace

// All or nothing: a failure throws before the return, so no caller receives a partly filled asset.
std::shared_ptr<VehicleData> VehicleData::FromAsset(const AssetNode& root) {
    auto data = std::make_shared<VehicleData>();
    data->unlockAllVehicles = root.BoolOr("unlockAllVehicles", false);
    AssetNode list = root["vehicles"];
    if (!list.IsArray()) list.Fail("expected a list of vehicles");
    if (list.size() != static_cast<size_t>(kVehicleTypeCount))
        list.Fail("expected " + std::to_string(kVehicleTypeCount) + " vehicles, one per vehicle type, got " +
                  std::to_string(list.size()));
    for (size_t i = 0; i < list.size(); ++i) {
        AssetNode entry = list.At(i).Labelled(std::string(kVehicleTypeNames[i]));
        std::string name = entry.String("vehicleType");
        auto type = VehicleTypeFromName(name);
        if (!type) entry["vehicleType"].Fail("unknown vehicle type \"" + name + "\"");
        if (static_cast<size_t>(*type) != i)
            entry["vehicleType"].Fail("entry " + std::to_string(i) + " must be " + std::string(kVehicleTypeNames[i]) +
                                      ", got " + name);
        // The level stays 0, which is locked, until ReadVehicleStat fetches the saved one.
        Vehicle v;
        v.vehicleType = *type;
        AssetNode stats = entry["vehicleStats"];
        if (!stats.IsArray() || stats.size() == 0) stats.Fail("expected at least one stats record");
        // Only the first record is used in play, yet the further ones are checked as well, so a
        // bad one there also fails the whole load.
        for (size_t s = 0; s < stats.size(); ++s)
            v.vehicleStats.push_back(ReadStats(stats.At(s)));
        data->vehicles.push_back(std::move(v));
    }
    return data;
}

std::shared_ptr<VehicleData> VehicleData::LoadFromFile(const std::string& path) {
    // Each level builds the race scene anew and reads the asset again; every build gets a
    // copy of its own (its vehicles' levels change), sharing the read-only speed tables.
    static ParsedAssetCache<std::shared_ptr<VehicleData>> cache;
    try {
        return cache.Load(path, FromAsset, [](const std::shared_ptr<VehicleData>& d) {
            return d ? std::make_shared<VehicleData>(*d) : d;
        });
    } catch (const AssetError& e) {
        // The message already names the file, so the path is not added as it is below.
        Debug::LogError(e.what());
        return nullptr;
    } catch (const std::exception& e) {
        // Whatever else a hostile file sets off is reported the same way, never fatal.
        Debug::LogError(path + ": cannot be loaded (" + e.what() + ")");
        return nullptr;
    }
}
