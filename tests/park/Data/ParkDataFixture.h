/*
 * Builds the tables and the saved progress that the park tests start from, and compares two parks.
 * SmallParkAsset fills only prices and stats and leaves the progress to the load, while SamplePark
 * makes progress whose stored prices are deliberately unlike those tables, so repricing can be
 * seen. Tests rely on the exact numbers in both, so a change here reaches their expectations.
 */
#pragma once
// A small park data asset for the tests: three gates, three keepers, two worker slots and a
// ride zone per vehicle type, each priced and with stats.

#include <memory>

#include "park/Data/ThemeParkDataSO.h"

inline std::shared_ptr<ThemeParkDataSO> SmallParkAsset() {
    auto asset = std::make_shared<ThemeParkDataSO>();
    asset->name = "TestPark";
    Pricings& p = asset->themeParkData.pricings;
    // Turns each number into a record of its own with a single level, so {100, 200, 300} means
    // three gates with one price each, not one gate with three levels.
    auto records = [](std::initializer_list<int32_t> firsts) {
        PricingRecords r{MakeArray<PriceRecord>()};
        for (int32_t v : firsts)
            r.priceRecords->push_back(PriceRecord{MakeArray({v})});
        return r;
    };
    p.entryGatePricings = records({100, 200, 300});
    p.entryGateKeeperPricing = records({50, 60, 70});
    p.workerAIPricings = records({500, 700});
    p.rideZonePricings = MakeArray<RideZonePricing>();
    Stats& s = asset->themeParkData.stats;
    // Each pair is the processing time and then the income, one for each gate price above; the two
    // counts must stay equal.
    s.entryGateStats = MakeArray<EntryGateStatsRecord>({{1.5f, 5}, {1.2f, 6}, {1.0f, 8}});
    s.rideZoneStats = MakeArray<RideZoneStats>();
    // The position in both arrays equals the type's numeric value. Adding v makes each price show
    // its zone: for v = 3 the ride costs 103 and then 253.
    for (int v = 0; v < kVehicleTypeCount; ++v) {
        RideZonePricing z;
        z.vehicleType = static_cast<VehicleType>(v);
        z.decorPricingRecord = {MakeArray({40 + v, 80 + v})};
        z.shopPricingRecord = {MakeArray({60 + v, 120 + v})};
        z.ridePricingRecord = {MakeArray({100 + v, 250 + v})};
        z.rideBoyPriceRecord = {MakeArray({90 + v})};
        p.rideZonePricings->push_back(z);
        RideZoneStats st;
        st.vehicleType = z.vehicleType;
        st.rideTimeRecord = {MakeArray({6.0f, 5.0f})};
        st.decorWatchTimeRecord = {MakeArray({3.0f, 3.5f})};
        st.rideIncomeRecord = {MakeArray({10, 15})};
        st.shopIncomeRecord = {MakeArray({8, 12})};
        s.rideZoneStats->push_back(st);
    }
    return asset;
}

// A saved park as a player might have it: some gates open, cash in piles, pads shown.
inline ThemePark SamplePark(int gates = 3, int seed = 1) {
    ThemePark park;
    park.entryGates = MakeArray<EntryGate>(static_cast<size_t>(gates));
    for (int i = 0; i < gates; ++i) {
        EntryGate& g = (*park.entryGates)[static_cast<size_t>(i)];
        // Gates 0 and 1 are open, 2 is closed and 3 is open again. With seed 1 the amounts paid
        // are 1, 11 and 21, and 999 matches no gate price.
        g.levelUpData = {static_cast<uint8_t>(i == 0 ? 1 : i % 2), 10 * i + seed, 999, i % 2 == 1};
        g.gateKeeperLevelUpData = {static_cast<uint8_t>(i % 2), 3 * seed, 7, true};
        g.savedCashValue = 37 * (i + seed);
    }
    park.rideZones = MakeArray<RideZone>(kVehicleTypeCount);
    for (int i = 0; i < kVehicleTypeCount; ++i) {
        RideZone& z = (*park.rideZones)[static_cast<size_t>(i)];
        // Ride levels cycle through 0, 1 and 2, so closed, opened and fully upgraded rides all
        // occur.
        z.rideLevelUpData = {static_cast<uint8_t>(i % 3), i + seed, 1, i % 2 == 0};
        z.decorLevelUpData = {static_cast<uint8_t>(i % 2), 0, 0, false};
        z.shopLevelUpData = {1, 2, 3, true};
        z.rideboyLevelUpData = {0, 0, 0, i == 3};
        z.shopCashValue = i * 11 + seed;
        z.rideCashValue = i * 13;
    }
    // Slot 0 keeps its default values; only slot 1 is filled.
    park.workerAIs = MakeArray<WorkerPoint>(2);
    (*park.workerAIs)[1].levelUpData = {1, 0, 0, true};
    return park;
}

inline bool SamePark(const ThemePark& a, const ThemePark& b) {
    // Lengths are compared first, and two arrays of length 0 count as equal without being
    // dereferenced, because an array here may be null.
    auto same = [](const auto& x, const auto& y) {
        if (Length(x) != Length(y)) return false;
        return Length(x) == 0 || *x == *y;
    };
    return same(a.entryGates, b.entryGates) && same(a.rideZones, b.rideZones) && same(a.workerAIs, b.workerAIs);
}
