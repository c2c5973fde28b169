/*
 * Looks up prices by level, by position and by vehicle type, answering with 0 or an empty record
 * where the tables have nothing.
 */
#include "park/Data/Pricings.h"

#include "engine/core/StringFormat.h"
#include "foundation/AddOns/Debugger.h"

int32_t PriceRecord::GetPricingOfLevel(uint8_t level) const {
    const size_t n = Length(pricingLevels);
    if (n == 0) return 0;
    // With three prices, level 1 gives entry 1, and levels 3 and 200 both give entry 2.
    return (*pricingLevels)[level < n ? level : n - 1];
}

PriceRecord PricingRecords::At(size_t i) const {
    return i < Length(priceRecords) ? (*priceRecords)[i] : PriceRecord{};
}

RideZonePricing Pricings::GetRideZonePricing(VehicleType vehicleType) const {
    if (rideZonePricings)
        for (const RideZonePricing& p : *rideZonePricings)
            if (p.vehicleType == vehicleType) return p;
    AddOns::Debugger::LogError(
        text::Format("No RideZonePricingRecord was found against type : {0}", std::string(ToString(vehicleType))));
    return RideZonePricing{};
}
