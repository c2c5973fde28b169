/*
 * Checks the race's data assets by running them through the game's own readers and collecting the
 * errors thrown. Files and Problems walk the same private table of names and readers, so a new
 * asset is added in one place and both keep the same order.
 */
#include "content/race/RequiredAssets.h"

#include <functional>
#include <utility>

#include "content/race/VehicleAssets.h"
#include "engine/data/AssetReader.h"
#include "race/Level/LevelSets.h"
#include "race/SO/VehicleData.h"

namespace RequiredAssets {

namespace {
using Reader = std::function<void(const AssetNode&)>;

// Each file with the reader the game loads it with, so a check passes exactly when the
// game's own load would.
std::vector<std::pair<std::string, Reader>> Readers() {
    auto levelSet = [](const AssetNode& root) { LevelSets::FromAsset(root); };
    return {
        {VehicleAssets::kFile, [](const AssetNode& root) { VehicleData::FromAsset(root); }},
        {LevelSets::kDefaultSet, levelSet},
        {LevelSets::kShortSet, levelSet},
        {LevelSets::kFasterSets[0], levelSet},
        {LevelSets::kFasterSets[1], levelSet},
        {LevelSets::kFasterSets[2], levelSet},
        {LevelSets::kProgressionTables, [](const AssetNode& root) { LevelSets::ProgressionFromAsset(root); }},
    };
}
}  // namespace

std::vector<std::string> Files() {
    std::vector<std::string> out;
    for (const auto& [file, read] : Readers())
        out.push_back(file);
    return out;
}

std::vector<std::string> Problems(const std::string& contentDir) {
    std::vector<std::string> problems;
    for (const auto& [file, read] : Readers()) {
        // The try sits inside the loop, so one bad file does not hide the problems of the next.
        // What a reader returns is dropped; an exception other than AssetError passes through to
        // the caller.
        try {
            read(AssetNode::LoadFile(contentDir + "/" + file));
        } catch (const AssetError& e) {
            problems.emplace_back(e.what());
        }
    }
    return problems;
}

}  // namespace RequiredAssets
