#pragma once
// The 17 racer shapes. A member's name is also the saved key of that vehicle's level.

#include <array>
#include <optional>
#include <string_view>

enum class VehicleType : int {
    Human = 0,
    Car = 1,
    Bicycle = 2,
    Boat = 3,
    Helicopter = 4,
    Glider = 5,
    Drill = 6,
    KayakBoat = 7,
    Bulldozer = 8,
    SpikesCar = 9,
    SnowBike = 10,
    Roller = 11,
    FireTruck = 12,
    MonsterTruck = 13,
    Submarine = 14,
    HoverBoard = 15,
    Sleigh = 16,
};

inline constexpr int kVehicleTypeCount = 17;

inline constexpr std::array<std::string_view, kVehicleTypeCount> kVehicleTypeNames = {
    "Human",     "Car",          "Bicycle",   "Boat",       "Helicopter", "Glider",
    "Drill",     "KayakBoat",    "Bulldozer", "SpikesCar",  "SnowBike",   "Roller",
    "FireTruck", "MonsterTruck", "Submarine", "HoverBoard", "Sleigh"};

inline constexpr bool IsValid(VehicleType v) {
    return static_cast<int>(v) >= 0 && static_cast<int>(v) < kVehicleTypeCount;
}

// The member name; a value outside the enumeration gives its number as text would, so
// it can never index past the table.
std::string_view ToString(VehicleType v);
std::optional<VehicleType> VehicleTypeFromName(std::string_view name);
