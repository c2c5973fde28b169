// The vehicle asset. A file the loader accepts is written out again from the records
// it gave, and that text must load to the same records.

#include "engine/data/AssetReader.h"
#include "race/SO/VehicleData.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// A field added to VehicleStats belongs both here and in Same. In neither, its loss goes
// unnoticed; in Same alone, the check fails once a loaded value differs from what the loader gives
// for a missing one.
nlohmann::json Write(const VehicleData& data) {
    nlohmann::json vehicles = nlohmann::json::array();
    for (const Vehicle& v : data.vehicles) {
        nlohmann::json stats = nlohmann::json::array();
        for (const VehicleStats& s : v.vehicleStats) {
            // A null list and an empty one are both written as [], while Same tells them apart.
            // The round trip therefore passes only if the loader turns [] back into whichever of
            // the two the first load gave.
            nlohmann::json rows = nlohmann::json::array();
            if (s.obstacleBasedSpeeds)
                for (const ObstacleBasedSpeed& r : *s.obstacleBasedSpeeds)
                    rows.push_back({{"obstacleType", ToString(r.obstacleType)}, {"speed", r.speed}});
            stats.push_back({{"mass", s.mass},
                             {"frontRaycastDistance", s.frontRaycastDistance},
                             {"targetSpeed", s.targetSpeed},
                             {"upwardSpeed", s.upwardSpeed},
                             {"maxtargetHeight", s.maxtargetHeight},
                             {"minTargetHeight", s.minTargetHeight},
                             {"initialHeight", s.initialHeight},
                             {"sphereCastRadius", s.sphereCastRadius},
                             {"rayhitDistance", s.rayhitDistance},
                             {"gliderSpeedBoost", s.gliderSpeedBoost},
                             {"isColliding", s.isColliding},
                             {"obstacleBasedSpeeds", rows}});
        }
        vehicles.push_back({{"vehicleType", ToString(v.vehicleType)}, {"vehicleStats", stats}});
    }
    return {{"unlockAllVehicles", data.unlockAllVehicles}, {"vehicles", vehicles}};
}

bool Same(const VehicleStats& a, const VehicleStats& b) {
    using fuzz::SameBits;
    if (a.mass != b.mass || a.isColliding != b.isColliding) return false;
    // Pointers to members let one loop cover the float fields. The braced list needs a single
    // type, so a field that is not a float has to be compared separately, as mass and isColliding
    // are.
    for (auto f : {&VehicleStats::frontRaycastDistance, &VehicleStats::targetSpeed, &VehicleStats::upwardSpeed,
                   &VehicleStats::maxtargetHeight, &VehicleStats::minTargetHeight, &VehicleStats::initialHeight,
                   &VehicleStats::sphereCastRadius, &VehicleStats::rayhitDistance, &VehicleStats::gliderSpeedBoost})
        if (!SameBits(a.*f, b.*f)) return false;
    // Two null lists are equal, one null list is a difference, and past this line both can be
    // dereferenced. Since the function may return true here, a comparison of another field has to
    // stand above it.
    if (!a.obstacleBasedSpeeds || !b.obstacleBasedSpeeds) return !a.obstacleBasedSpeeds && !b.obstacleBasedSpeeds;
    if (a.obstacleBasedSpeeds->size() != b.obstacleBasedSpeeds->size()) return false;
    for (size_t i = 0; i < a.obstacleBasedSpeeds->size(); ++i) {
        const ObstacleBasedSpeed &x = (*a.obstacleBasedSpeeds)[i], &y = (*b.obstacleBasedSpeeds)[i];
        if (x.obstacleType != y.obstacleType || !SameBits(x.speed, y.speed)) return false;
    }
    return true;
}

// Vehicles and their stats are matched by position, so a reordering counts as a difference. Both
// size tests come before the indexing they protect, and each stats pair goes to the overload
// above.
bool Same(const VehicleData& a, const VehicleData& b) {
    if (a.unlockAllVehicles != b.unlockAllVehicles || a.vehicles.size() != b.vehicles.size()) return false;
    for (size_t i = 0; i < a.vehicles.size(); ++i) {
        const Vehicle &x = a.vehicles[i], &y = b.vehicles[i];
        if (x.vehicleType != y.vehicleType || x.vehicleStats.size() != y.vehicleStats.size()) return false;
        for (size_t s = 0; s < x.vehicleStats.size(); ++s)
            if (!Same(x.vehicleStats[s], y.vehicleStats[s])) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    std::shared_ptr<VehicleData> loaded;
    try {
        loaded = VehicleData::FromAsset(AssetNode::Parse(fuzz::Text(data, size), "vehicles.json"));
    } catch (const AssetError&) {
        return 0;  // refused with a report: what a loader should do
    }
    // A null result without an AssetError is neither a refusal nor a load, so it is a finding; the
    // check also guards the dereference in the next line.
    fuzz::Check(loaded != nullptr, "accepted without records");
    std::string written = Write(*loaded).dump();
    std::shared_ptr<VehicleData> again;
    try {
        again = VehicleData::FromAsset(AssetNode::Parse(written, "vehicles.json"));
    } catch (const AssetError& e) {
        // Text built from accepted records must be accepted too, so a refusal that is normal for
        // the input is a finding here.
        fuzz::Finding(std::string("the records written back are refused: ") + e.what());
    }
    fuzz::Check(Same(*loaded, *again), "the records written back load differently");
    return 0;
}
