#pragma once
// The race's vehicle asset as the game manager holds it: the manager only has it read the
// saved vehicle levels at creation; the race reaches the rest through VehicleData::Live().

class IVehicleAsset {
public:
    virtual ~IVehicleAsset() = default;
    virtual void ReadVehicleStat() = 0;
};
