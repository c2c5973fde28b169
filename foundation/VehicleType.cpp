/*
 * Converts vehicle types to names and back through one name table indexed by value.
 */
#include "foundation/VehicleType.h"

#include <string>

std::string_view ToString(VehicleType v) {
    if (IsValid(v)) return kVehicleTypeNames[static_cast<size_t>(v)];
    // The returned view points into this per-thread buffer and lasts until the next out-of-range
    // call on the thread.
    static thread_local std::string fallback;
    fallback = std::to_string(static_cast<int>(v));
    return fallback;
}

std::optional<VehicleType> VehicleTypeFromName(std::string_view name) {
    for (int i = 0; i < kVehicleTypeCount; ++i)
        if (kVehicleTypeNames[static_cast<size_t>(i)] == name) return static_cast<VehicleType>(i);
    return std::nullopt;
}
