#pragma once
// The level-set assets: ordered lists of levels (index 0, then the levels the player
// meets from 1 on) and the vehicle-progression tables.
//
// levels*.json:
//   { "levels": [ { "vehicles": ["Car", "Human"],
//                   "platforms": ["Road", "Stairs", ..., "FinishPoint"],
//                   "progression": { "vehicleType": "Bicycle", "from": 0, "to": 34 } }, ... ] }
// progression.json: each shipped set's own tables, one record per level from index 1 on,
// stepping as that set's levels step (the default table is the set's own records; the two
// variants bring the vehicles nearer in another order):
//   { "sets": { "levels.json": { "defaultProgression": [ { "vehicleType": ..., "from": ..., "to": ... }, ... ],
//                                "firstProgressionVariant": [...], "secondProgressionVariant": [...] },
//               "levels_short.json": {...}, ... } }
// A level's number is its position in the list.

#include <memory>
#include <string>
#include <utility>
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

// The three tables a set is played with, chosen by the A/B vehicle order.
struct ProgressionTables {
    std::vector<VehicleProgressionStat> defaultProgression;
    std::vector<VehicleProgressionStat> firstProgressionVariant;
    std::vector<VehicleProgressionStat> secondProgressionVariant;

    bool empty() const {
        return defaultProgression.empty() && firstProgressionVariant.empty() && secondProgressionVariant.empty();
    }
};

// The file names of the shipped sets in the content data folder.
inline constexpr const char* kDefaultSet = "levels.json";
inline constexpr const char* kShortSet = "levels_short.json";
inline constexpr const char* kFasterSets[3] = {"levels_faster1.json", "levels_faster2.json", "levels_faster3.json"};
inline constexpr const char* kSetFiles[5] = {kDefaultSet, kShortSet, kFasterSets[0], kFasterSets[1], kFasterSets[2]};
inline constexpr const char* kProgressionTables = "progression.json";

// Each shipped set's tables, by set file name, in the order of kSetFiles. Throws AssetError
// when a shipped set has no tables, or a table is invalid.
std::vector<std::pair<std::string, ProgressionTables>> ProgressionFromAsset(const AssetNode& root);
// No tables, with the error logged, when the file is missing or invalid.
std::vector<std::pair<std::string, ProgressionTables>> LoadProgressionFile(const std::string& path);
// The tables of one set file (empty when the list has none for it).
ProgressionTables TablesOf(const std::vector<std::pair<std::string, ProgressionTables>>& all,
                           const std::string& setFile);

}  // namespace LevelSets
