#pragma once
// The park data asset: its name (which names the save file) and the record tree it holds
// for the whole run of the game. The price and stats tables are authored in it; the
// progress is replaced by the save file at every start of the park.

#include <memory>
#include <string>

#include "park/Data/ThemeParkData.h"

class AssetNode;

class ThemeParkDataSO {
public:
    std::string name = "ThemeParkData";
    ThemeParkData themeParkData;

    const std::string& FileName() const { return name; }
    // Clears the whole record to its empty value and logs "Resetting: <name>".
    void Reset();

    // The asset from its JSON form (throws AssetError naming the file, entry and field):
    //   { "name": "ThemeParkData",
    //     "pricings": { "entryGatePricings": [[100], ...], "entryGateKeeperPricing": [[150], ...],
    //                   "workerAIPricings": [[300], ...],
    //                   "rideZonePricings": [ { "vehicleType": "Human", "decorPricingRecord": [40, 80],
    //                                           "shopPricingRecord": [...], "ridePricingRecord": [...],
    //                                           "rideBoyPriceRecord": [...] }, ... one per vehicle type ] },
    //     "stats": { "entryGateStats": [ { "processingTime": 1.5, "incomePerCustomer": 5 }, ... ],
    //                "rideZoneStats": [ { "vehicleType": "Human", "rideTimeRecord": [6, 5],
    //                                     "decorWatchTimeRecord": [...], "rideIncomeRecord": [...],
    //                                     "shopIncomeRecord": [...] }, ... ] } }
    static std::shared_ptr<ThemeParkDataSO> FromAsset(const AssetNode& root);
    // Null, with the error logged, when the file is missing or malformed.
    static std::shared_ptr<ThemeParkDataSO> Load(const std::string& path);
};
