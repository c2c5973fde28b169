/*
 * Fits loaded progress to the authored price tables and checks those tables for gaps. The three
 * fitting steps build on each other: CompareAndApplyPricingsToThemeParkAttributes sizes the arrays
 * and opens the first gate, UpdateTotalAmountsAccToLevel then prices each item at its level, and
 * ClampSpentToPrices limits payments to those prices. Clamping before pricing would measure
 * payments against stale totals, and a total still at 0 would wipe them. ValidateData stands
 * apart: it changes no table and only logs and reports.
 */
#include "park/Data/ThemeParkData.h"

#include <algorithm>
#include <vector>

#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"

// These maximums stay 0 until CompareAndApplyPricingsToThemeParkAttributes has run, and are shared
// by all parks in the process.
uint8_t EntryGate::MaximumUpgradeableLevel = 0;
uint8_t EntryGate::GateKeeperMaximumUpgradableLevel = 0;
uint8_t RideZone::RideMaximumUpgradeableLevel = 0;
uint8_t RideZone::ShopMaximumUpgradeableLevel = 0;
uint8_t RideZone::decorMaximumUpgradeableLevel = 0;
uint8_t RideZone::RideboyMaximumUpgradeableLevel = 0;

namespace {
uint8_t LevelsOf(const PriceRecord& r) {
    // Capped before the cast: 300 prices would otherwise wrap to 44.
    return static_cast<uint8_t>(std::min<size_t>(Length(r.pricingLevels), 255));
}

// A new array of count entries: the saved ones that fit, the rest empty.
template <class T>
SharedArray<T> Fitted(const SharedArray<T>& saved, size_t count) {
    // The saved array itself is left untouched, so a ThemePark copy that still shares it does not
    // see the fitted one. A null saved array has length 0 and gives empty entries only.
    auto fitted = MakeArray<T>(count);
    for (size_t i = 0; i < count && i < Length(saved); ++i)
        (*fitted)[i] = (*saved)[i];
    return fitted;
}

void Price(LevelUpData& item, const PriceRecord& record) {
    // With prices 100 and 250, level 1 costs 250 and so does level 2, which is past the table. A
    // total above 0 therefore does not mean that an upgrade is left.
    item.totalAmountToLevelUp = record.GetPricingOfLevel(item.level);
}

void ClampSpent(LevelUpData& item) {
    // A payment of 900 towards a price of 250 becomes 250. The inner max keeps the upper bound
    // from falling below 0, as std::clamp requires its bounds in order.
    item.spentAmountOnLevelUp = std::clamp(item.spentAmountOnLevelUp, 0, std::max(item.totalAmountToLevelUp, 0));
}
}  // namespace

void ThemeParkData::CompareAndApplyPricingsToThemeParkAttributes() {
    // The length test covers both a null and an empty table, for which front() would be undefined.
    const RideZonePricing firstZone =
        Length(pricings.rideZonePricings) > 0 ? pricings.rideZonePricings->front() : RideZonePricing{};
    // One maximum serves all gates, so it comes from record 0; an empty table gives 0.
    EntryGate::MaximumUpgradeableLevel = LevelsOf(pricings.entryGatePricings.At(0));
    EntryGate::GateKeeperMaximumUpgradableLevel = LevelsOf(pricings.entryGateKeeperPricing.At(0));
    RideZone::RideMaximumUpgradeableLevel = LevelsOf(firstZone.ridePricingRecord);
    RideZone::ShopMaximumUpgradeableLevel = LevelsOf(firstZone.shopPricingRecord);
    RideZone::decorMaximumUpgradeableLevel = LevelsOf(firstZone.decorPricingRecord);
    RideZone::RideboyMaximumUpgradeableLevel = LevelsOf(firstZone.rideBoyPriceRecord);

    // The gate price table alone sets the number of gates, not the keeper table. Two saved gates
    // and three records give three gates, the third at level 0.
    auto gates = Fitted(themePark.entryGates, static_cast<size_t>(pricings.entryGatePricings.RecordsCount()));
    auto zones = Fitted(themePark.rideZones, Length(pricings.rideZonePricings));
    auto workers = Fitted(themePark.workerAIs, static_cast<size_t>(pricings.workerAIPricings.RecordsCount()));
    // The first gate is always open.
    if (!gates->empty() && gates->front().levelUpData.level == 0) gates->front().levelUpData.level = 1;
    themePark.entryGates = gates;
    themePark.rideZones = zones;
    themePark.workerAIs = workers;
}

void ThemeParkData::UpdateTotalAmountsAccToLevel() {
    // Pairing is by position in every table; a missing record prices at 0.
    for (size_t i = 0; i < Length(themePark.entryGates); ++i) {
        EntryGate& g = (*themePark.entryGates)[i];
        Price(g.levelUpData, pricings.entryGatePricings.At(i));
        Price(g.gateKeeperLevelUpData, pricings.entryGateKeeperPricing.At(i));
    }
    for (size_t i = 0; i < Length(themePark.rideZones); ++i) {
        RideZone& z = (*themePark.rideZones)[i];
        // Chosen by position, not by vehicleType as GetRideZonePricing does; the two agree as long
        // as entry i holds the type with value i, which ValidateData checks.
        const RideZonePricing p =
            i < Length(pricings.rideZonePricings) ? (*pricings.rideZonePricings)[i] : RideZonePricing{};
        Price(z.rideLevelUpData, p.ridePricingRecord);
        Price(z.decorLevelUpData, p.decorPricingRecord);
        Price(z.shopLevelUpData, p.shopPricingRecord);
        Price(z.rideboyLevelUpData, p.rideBoyPriceRecord);
    }
    for (size_t i = 0; i < Length(themePark.workerAIs); ++i)
        Price((*themePark.workerAIs)[i].levelUpData, pricings.workerAIPricings.At(i));
}

// Relies on current totals, so it belongs after UpdateTotalAmountsAccToLevel. Absent arrays are
// skipped.
void ThemeParkData::ClampSpentToPrices() {
    if (themePark.entryGates)
        for (EntryGate& g : *themePark.entryGates) {
            ClampSpent(g.levelUpData);
            ClampSpent(g.gateKeeperLevelUpData);
        }
    if (themePark.rideZones)
        for (RideZone& z : *themePark.rideZones)
            for (LevelUpData* item :
                 {&z.rideLevelUpData, &z.decorLevelUpData, &z.shopLevelUpData, &z.rideboyLevelUpData})
                ClampSpent(*item);
    if (themePark.workerAIs)
        for (WorkerPoint& w : *themePark.workerAIs)
            ClampSpent(w.levelUpData);
}

bool ThemeParkData::ValidateData(const std::string& assetName) const {
    using AddOns::Debugger;
    // Cleared by any failed check, but checking goes on, so one run reports all the problems it
    // finds.
    bool whole = true;
    auto fail = [&](const std::string& what) {
        Debugger::LogError(assetName + ": " + what);
        whole = false;
    };
    const size_t zones = Length(pricings.rideZonePricings);
    const size_t zoneStats = Length(stats.rideZoneStats);
    // Unequal lengths fail in either direction. Five prices with three stats also get the more
    // exact message further down; three prices with five stats get just this one.
    if (zones != zoneStats) {
        Debugger::LogError("Data Validation Failed!");
        whole = false;
    }
    const int gates = pricings.entryGatePricings.RecordsCount();
    const int keepers = pricings.entryGateKeeperPricing.RecordsCount();
    if (gates == 0) fail("entryGatePricings has no record: the park needs at least one entry gate");
    // Spare keeper records are accepted; only a shortage fails.
    if (keepers < gates)
        fail(text::Format("entryGateKeeperPricing has {0} records for {1} entry gates", keepers, gates));
    if (zones == 0) fail("rideZonePricings has no record");
    if (zoneStats < zones) fail(text::Format("rideZoneStats has {0} entries for {1} ride zones", zoneStats, zones));
    if (static_cast<int>(Length(stats.entryGateStats)) < gates)
        fail(text::Format("entryGateStats has {0} entries for {1} entry gates", Length(stats.entryGateStats), gates));

    auto levels = [&](const PriceRecord& r, const std::string& where) {
        // An empty list would not stop the lookup: GetPricingOfLevel would quietly price the item
        // at 0.
        if (Length(r.pricingLevels) == 0) fail(where + ".pricingLevels is empty");
    };
    auto records = [&](const PricingRecords& rs, const char* table) {
        for (int i = 0; i < rs.RecordsCount(); ++i)
            levels(rs.At(static_cast<size_t>(i)), text::Format("{0}[{1}]", table, i));
    };
    records(pricings.entryGatePricings, "entryGatePricings");
    records(pricings.entryGateKeeperPricing, "entryGateKeeperPricing");
    records(pricings.workerAIPricings, "workerAIPricings");
    for (size_t i = 0; i < zones; ++i) {
        const RideZonePricing& p = (*pricings.rideZonePricings)[i];
        const std::string at = text::Format("rideZonePricings[{0}]", i);
        // Ride zones are indexed by vehicle-type value, so a record in the wrong place would price
        // another zone.
        if (static_cast<size_t>(p.vehicleType) != i)
            fail(at + ".vehicleType is " + std::string(ToString(p.vehicleType)) + ", expected " +
                 std::string(ToString(static_cast<VehicleType>(i))));
        levels(p.decorPricingRecord, at + ".decorPricingRecord");
        levels(p.shopPricingRecord, at + ".shopPricingRecord");
        levels(p.ridePricingRecord, at + ".ridePricingRecord");
        levels(p.rideBoyPriceRecord, at + ".rideBoyPriceRecord");
    }
    // Runs over the stats' own length, so a mismatch with the prices cannot lead past the end of
    // either array.
    for (size_t i = 0; i < zoneStats; ++i) {
        const RideZoneStats& s = (*stats.rideZoneStats)[i];
        const std::string at = text::Format("rideZoneStats[{0}]", i);
        if (Length(s.rideTimeRecord.statsLevels) == 0) fail(at + ".rideTimeRecord.statsLevels is empty");
        if (Length(s.decorWatchTimeRecord.statsLevels) == 0) fail(at + ".decorWatchTimeRecord.statsLevels is empty");
        if (Length(s.rideIncomeRecord.statsLevels) == 0) fail(at + ".rideIncomeRecord.statsLevels is empty");
        if (Length(s.shopIncomeRecord.statsLevels) == 0) fail(at + ".shopIncomeRecord.statsLevels is empty");
    }
    return whole;
}
