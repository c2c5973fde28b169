#pragma once
// The level-set assets: ordered lists of levels (index 0, then the levels the player
// meets from 1 on) and the vehicle-progression tables.
//
// levels*.json:
//   { "levels": [ { "vehicles": ["Car", "Human"],
//                   "platforms": ["Road", "Stairs", ..., "FinishPoint"],
//                   "progression": { "vehicleType": "Bicycle", "from": 0, "to": 34 } }, ... ] }
// progression.json:
//   { "defaultProgression": [ { "vehicleType": ..., "from": ..., "to": ... }, ... ],
//     "firstProgressionVariant": [...], "secondProgressionVariant": [...] }
// A level's number is its position in the list.

#include <memory>
#include <string>
#include <vector>

#include "race/SO/LevelData.h"
#include "race/SO/VehicleProgressionStat.h"

class AssetNode;

using LevelSet = std::vector<std::shared_ptr<LevelData>>;

namespace LevelSets {

// Throws AssetError (naming the file, the entry and the field) for an invalid asset.
LevelSet FromAsset(const AssetNode& root);
// An empty set, with the error logged, when the file is missing or invalid.
LevelSet LoadFile(const std::string& path);

struct ProgressionTables {
    std::vector<VehicleProgressionStat> defaultProgression;
    std::vector<VehicleProgressionStat> firstProgressionVariant;
    std::vector<VehicleProgressionStat> secondProgressionVariant;
};
ProgressionTables ProgressionFromAsset(const AssetNode& root);
// Empty tables, with the error logged, when the file is missing or invalid.
ProgressionTables LoadProgressionFile(const std::string& path);

// The file names of the shipped sets in the content data folder.
inline constexpr const char* kDefaultSet = "levels.json";
inline constexpr const char* kShortSet = "levels_short.json";
inline constexpr const char* kFasterSets[3] = {"levels_faster1.json", "levels_faster2.json", "levels_faster3.json"};
inline constexpr const char* kProgressionTables = "progression.json";

}  // namespace LevelSets
