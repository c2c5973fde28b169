#pragma once
// The authored stats tables: processing times, ride and watch times, income by level.

#include <cstdint>
#include <string_view>

#include "foundation/VehicleType.h"
#include "park/Data/SharedArray.h"

class JsonTable;

// Entry k holds the value of level k + 1.
struct StatsRecord_int {
    SharedArray<int32_t> statsLevels;
    // Level 0 and 1 read the first entry; beyond the table the last; 0 for an empty record.
    int32_t GetStatsOfLevel(uint8_t level) const;
    // The column's cell of every row of the sheet that has it, in row order.
    void ReadColumn(const JsonTable& doc, std::string_view sheetKey, std::string_view columnKey);
};

struct StatsRecord_float {
    SharedArray<float> statsLevels;
    float GetStatsOfLevel(uint8_t level) const;
    // One decimal per row of the sheet, from the column's cell.
    void ReadColumn(const JsonTable& doc, std::string_view sheetKey, std::string_view columnKey);
};

struct EntryGateStatsRecord {
    float processingTime = 0.0f;  // seconds to let one customer in
    int32_t incomePerCustomer = 0;
};

struct RideZoneStats {
    VehicleType vehicleType = VehicleType::Human;
    StatsRecord_float rideTimeRecord;
    StatsRecord_float decorWatchTimeRecord;
    StatsRecord_int rideIncomeRecord;
    StatsRecord_int shopIncomeRecord;
};

struct Stats {
    SharedArray<EntryGateStatsRecord> entryGateStats;  // by gate index
    SharedArray<RideZoneStats> rideZoneStats;          // by vehicle-type value
};
