#pragma once
// The authored price tables: what each next level of each park item costs.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/VehicleType.h"
#include "park/Data/SharedArray.h"

class JsonTable;

struct PriceRecord {
    // Entry L: the price from level L to L + 1 (entry 0 unlocks).
    SharedArray<int32_t> pricingLevels;

    // The entry of the level, the last one beyond the table, 0 for an empty record.
    int32_t GetPricingOfLevel(uint8_t level) const;
    // The column's cell of every row of the sheet that has it, in row order.
    void ReadColumn(const JsonTable& doc, std::string_view sheetKey, std::string_view columnKey);
};

struct PricingRecords {
    SharedArray<PriceRecord> priceRecords;

    int RecordsCount() const { return static_cast<int>(Length(priceRecords)); }
    // Record i, or an empty one when there is none.
    PriceRecord At(size_t i) const;
    // One record per row of the sheet, the row's cells in order becoming its levels.
    void ReadSheet(const JsonTable& doc, std::string_view sheetKey);
};

struct RideZonePricing {
    VehicleType vehicleType = VehicleType::Human;
    PriceRecord decorPricingRecord;
    PriceRecord shopPricingRecord;
    PriceRecord ridePricingRecord;
    PriceRecord rideBoyPriceRecord;
};

struct Pricings {
    PricingRecords entryGatePricings;               // one record per entry gate
    PricingRecords entryGateKeeperPricing;          // one record per gate's keeper
    PricingRecords workerAIPricings;                // one record per worker slot
    SharedArray<RideZonePricing> rideZonePricings;  // entry i prices ride zone i

    // The first record of the vehicle type; logs "No RideZonePricingRecord was found
    // against type : {0}" and gives an empty record when there is none.
    RideZonePricing GetRideZonePricing(VehicleType vehicleType) const;
};
