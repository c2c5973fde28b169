/*
 * Turns the park's JSON asset into a filled ThemeParkDataSO. Load opens the file and hands its
 * root to FromAsset, which fills the pricings and then the stats through small helpers that check
 * values as they read them. A refused value is reported through Fail on the node where it was
 * found, so the AssetError points there. Load catches that error, logs it and returns null, so a
 * half-filled asset never reaches a caller.
 */
#include "park/Data/ThemeParkDataSO.h"

#include <limits>

#include "engine/data/AssetReader.h"
#include "engine/log/Debug.h"
#include "foundation/AddOns/Debugger.h"

namespace {
// Float tables are read with AsFloat and the others with AsInt, chosen at compile time. An empty
// list gives an empty array, and a negative entry is refused unless allowNegative is set.
template <class T>
SharedArray<T> Numbers(const AssetNode& list, bool allowNegative) {
    if (!list.IsArray()) list.Fail("expected a list of numbers");
    auto out = MakeArray<T>(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        AssetNode cell = list.At(i);
        T v;
        if constexpr (std::is_same_v<T, float>)
            v = cell.AsFloat();
        else
            v = cell.AsInt();
        if (!allowNegative && v < 0) cell.Fail("expected 0 or more");
        (*out)[i] = v;
    }
    return out;
}

PriceRecord Price(const AssetNode& list) {
    return PriceRecord{Numbers<int32_t>(list, false)};
}

// Takes nested lists: [[100], [150, 200]] gives two records, the first with one price and the
// second with two.
PricingRecords Records(const AssetNode& list) {
    if (!list.IsArray()) list.Fail("expected a list of price records");
    PricingRecords r{MakeArray<PriceRecord>(list.size())};
    for (size_t i = 0; i < list.size(); ++i)
        (*r.priceRecords)[i] = Price(list.At(i));
    return r;
}

VehicleType Vehicle(const AssetNode& node) {
    std::string name = node.AsString();
    auto type = VehicleTypeFromName(name);
    // Fail has to throw here, since the dereference below needs a value.
    if (!type) node.Fail("unknown vehicle type \"" + name + "\"");
    return *type;
}
}  // namespace

void ThemeParkDataSO::Reset() {
    // Only the record is replaced; name stays, so FileName() still gives the same file.
    themeParkData = ThemeParkData{};
    AddOns::Debugger::LogInfo("Resetting: " + name);
}

std::shared_ptr<ThemeParkDataSO> ThemeParkDataSO::FromAsset(const AssetNode& root) {
    auto asset = std::make_shared<ThemeParkDataSO>();
    asset->name = root.StringOr("name", "ThemeParkData");
    Pricings& p = asset->themeParkData.pricings;
    AssetNode pricings = root["pricings"];
    p.entryGatePricings = Records(pricings["entryGatePricings"]);
    p.entryGateKeeperPricing = Records(pricings["entryGateKeeperPricing"]);
    p.workerAIPricings = Records(pricings["workerAIPricings"]);
    AssetNode zones = pricings["rideZonePricings"];
    if (!zones.IsArray()) zones.Fail("expected a list of ride zone prices");
    p.rideZonePricings = MakeArray<RideZonePricing>(zones.size());
    for (size_t i = 0; i < zones.size(); ++i) {
        AssetNode z = zones.At(i);
        // Bound by reference, so the fields are written straight into the array's element.
        RideZonePricing& r = (*p.rideZonePricings)[i];
        r.vehicleType = Vehicle(z["vehicleType"]);
        r.decorPricingRecord = Price(z["decorPricingRecord"]);
        r.shopPricingRecord = Price(z["shopPricingRecord"]);
        r.ridePricingRecord = Price(z["ridePricingRecord"]);
        r.rideBoyPriceRecord = Price(z["rideBoyPriceRecord"]);
    }
    Stats& s = asset->themeParkData.stats;
    AssetNode stats = root["stats"];
    AssetNode gates = stats["entryGateStats"];
    if (!gates.IsArray()) gates.Fail("expected a list of gate stats");
    s.entryGateStats = MakeArray<EntryGateStatsRecord>(gates.size());
    for (size_t i = 0; i < gates.size(); ++i) {
        AssetNode g = gates.At(i);
        EntryGateStatsRecord& r = (*s.entryGateStats)[i];
        r.processingTime = g.Float("processingTime");
        r.incomePerCustomer = g.Int("incomePerCustomer");
        // Written as a negated >= so that NaN, for which >= is false, is refused along with
        // negative times.
        if (!(r.processingTime >= 0.0f)) g["processingTime"].Fail("expected a time of 0 or more");
    }
    AssetNode zoneStats = stats["rideZoneStats"];
    if (!zoneStats.IsArray()) zoneStats.Fail("expected a list of ride zone stats");
    s.rideZoneStats = MakeArray<RideZoneStats>(zoneStats.size());
    for (size_t i = 0; i < zoneStats.size(); ++i) {
        AssetNode z = zoneStats.At(i);
        RideZoneStats& r = (*s.rideZoneStats)[i];
        r.vehicleType = Vehicle(z["vehicleType"]);
        r.rideTimeRecord = {Numbers<float>(z["rideTimeRecord"], false)};
        r.decorWatchTimeRecord = {Numbers<float>(z["decorWatchTimeRecord"], false)};
        r.rideIncomeRecord = {Numbers<int32_t>(z["rideIncomeRecord"], false)};
        r.shopIncomeRecord = {Numbers<int32_t>(z["shopIncomeRecord"], false)};
    }
    return asset;
}

std::shared_ptr<ThemeParkDataSO> ThemeParkDataSO::Load(const std::string& path) {
    try {
        // Only AssetError becomes null; another kind of exception passes through to the caller.
        return FromAsset(AssetNode::LoadFile(path));
    } catch (const AssetError& e) {
        Debug::LogError(e.what());
        return nullptr;
    }
}
