/*
 * Reads the price table of the meta buildings and looks entries up in it. FromAsset enforces the
 * number and stage order of the entries, which lets Entry turn a building code straight into an
 * index; StageEntry searches by stage number instead. Load wraps the reading and turns a refused
 * asset into a logged error and null.
 */
#include "park/Meta/MetaGameplayData.h"

#include "engine/data/AssetReader.h"
#include "engine/log/Debug.h"
#include "park/Meta/BuildingsProgress.h"

// Codes start at 1 and the list at 0: code 5, the second stage's variant 2, is entry 4. Code 0,
// nothing built, has no entry and gives null.
const BuildingLevel* MetaGameplayData::Entry(int building, int newCode) const {
    if (building < 0 || building >= static_cast<int>(buildings.size())) return nullptr;
    const auto& levels = buildings[static_cast<size_t>(building)].buildingLevels;
    if (newCode < 1 || newCode > static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(newCode - 1)];
}

// Counts only the entries of the wanted stage, since seen++ runs after the level matches. Stage 2
// with i = 1 skips entry 3 and returns entry 4. A negative i never matches and gives null.
const BuildingLevel* MetaGameplayData::StageEntry(int building, int stageNumber, int i) const {
    if (building < 0 || building >= static_cast<int>(buildings.size())) return nullptr;
    int seen = 0;
    for (const BuildingLevel& l : buildings[static_cast<size_t>(building)].buildingLevels)
        if (l.level == stageNumber && seen++ == i) return &l;
    return nullptr;
}

std::shared_ptr<MetaGameplayData> MetaGameplayData::FromAsset(const AssetNode& root) {
    auto data = std::make_shared<MetaGameplayData>();
    AssetNode list = root["buildings"];
    // Exactly one entry per building code table is accepted, as the progress has a fixed number of
    // buildings.
    if (!list.IsArray() || list.size() != BuildingsProgress::kBuildings)
        list.Fail("expected a list of " + std::to_string(BuildingsProgress::kBuildings) + " buildings");
    for (size_t b = 0; b < list.size(); ++b) {
        AssetNode node = list.At(b);
        MetaBuilding building;
        building.currentLevel = node.IntOr("currentLevel", 0);
        AssetNode levels = node["buildingLevels"];
        if (!levels.IsArray() || levels.size() != BuildingsProgress::kLastCode)
            levels.Fail("expected " + std::to_string(BuildingsProgress::kLastCode) +
                        " entries, three variants of each stage in turn");
        for (size_t k = 0; k < levels.size(); ++k) {
            AssetNode e = levels.At(k);
            BuildingLevel l;
            l.price = e.Int("price");
            // Failing on the field's own node makes the error name the price, not just the entry.
            if (l.price < 0) e["price"].Fail("expected 0 or more");
            l.level = e.Int("level");
            // Integer division groups the entries by three: k = 5 gives 5 / 3 + 1 = 2, so the
            // sixth entry must carry level 2.
            const int stage = static_cast<int>(k) / BuildingsProgress::kVariants + 1;
            if (l.level != stage) e["level"].Fail("expected " + std::to_string(stage) + " for this entry's stage");
            l.isRewardedAdBased = e.BoolOr("isRewardedAdBased", false);
            l.sprite = e.StringOr("sprite", "");
            building.buildingLevels.push_back(l);
        }
        data->buildings.push_back(std::move(building));
    }
    return data;
}

std::shared_ptr<MetaGameplayData> MetaGameplayData::Load(const std::string& path) {
    try {
        return FromAsset(AssetNode::LoadFile(path));
    } catch (const AssetError& e) {
        // Only AssetError is turned into null; any other exception passes to the caller.
        Debug::LogError(e.what());
        return nullptr;
    }
}
