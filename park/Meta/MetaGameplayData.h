#pragma once
// The meta view's authored prices and variant icons: per building, nine entries stage by
// stage and variant by variant (entry 3 x stage + variant - 1, variant 1-3).

#include <memory>
#include <string>
#include <vector>

class AssetNode;

struct BuildingLevel {
    int price = 0;  // race cash
    int level = 1;  // the stage number (1-3) the entry belongs to
    // The upgrade panel shows "FREE" instead of the price.
    bool isRewardedAdBased = false;
    std::string sprite;  // the variant's icon
};

struct MetaBuilding {
    int currentLevel = 0;  // authored, not read
    std::vector<BuildingLevel> buildingLevels;
};

struct MetaGameplayData {
    std::vector<MetaBuilding> buildings;

    // The entry a purchase of this new code charges; null outside the table.
    const BuildingLevel* Entry(int building, int newCode) const;
    // The i-th entry (0-2) of a stage number (1-3), in table order; null when there is none.
    const BuildingLevel* StageEntry(int building, int stageNumber, int i) const;

    // The asset from its JSON form (throws AssetError naming the file, entry and field):
    //   { "buildings": [ { "currentLevel": 0,
    //                      "buildingLevels": [ { "price": 300, "level": 1, "isRewardedAdBased": false,
    //                                            "sprite": "Coaster_1_1" }, ... nine ] }, ... three ] }
    // Three buildings of nine entries each, entry k of stage k / 3 + 1, prices of 0 or more.
    static std::shared_ptr<MetaGameplayData> FromAsset(const AssetNode& root);
    // Null, with the error logged, when the file is missing or refused.
    static std::shared_ptr<MetaGameplayData> Load(const std::string& path);
};
