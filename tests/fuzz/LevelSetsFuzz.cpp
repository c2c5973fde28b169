// A level set. A file the loader accepts is written out again from the records it gave
// and must load to the same records; every level also goes through the check the
// generator makes at load, against the shipped vehicles.

#include "engine/data/AssetReader.h"
#include "race/Level/LevelSets.h"
#include "race/Level/LevelValidation.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
nlohmann::json WriteProgression(const VehicleProgressionStat& p) {
    return {{"vehicleType", ToString(p.vehicleType)}, {"from", p.vehicleProgression.x}, {"to", p.vehicleProgression.y}};
}

// levelNo is not written, yet Same compares it, so the second load must arrive at the same numbers
// from the rest of the text. The progression pointer is read without a test, so each loaded level
// must have one.
nlohmann::json Write(const LevelSet& set) {
    nlohmann::json levels = nlohmann::json::array();
    for (const auto& data : set) {
        const Level& level = data->level;
        // The explicit array() matters for a level with no entries: it is dumped as [], where a
        // default json would be dumped as null.
        nlohmann::json vehicles = nlohmann::json::array(), platforms = nlohmann::json::array();
        for (VehicleType v : level.vehicles)
            vehicles.push_back(ToString(v));
        for (ObstacleType o : level.platforms)
            platforms.push_back(ToString(o));
        levels.push_back({{"vehicles", vehicles},
                          {"platforms", platforms},
                          {"progression", WriteProgression(*level.vehicleProgressionStat)}});
    }
    return {{"levels", levels}};
}

// Bits are compared, so 0.0 and -0.0 count as different here although == calls them equal.
bool Same(const VehicleProgressionStat& a, const VehicleProgressionStat& b) {
    return a.vehicleType == b.vehicleType && fuzz::SameBits(a.vehicleProgression.x, b.vehicleProgression.x) &&
           fuzz::SameBits(a.vehicleProgression.y, b.vehicleProgression.y);
}

bool Same(const LevelSet& a, const LevelSet& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Level &x = a[i]->level, &y = b[i]->level;
        if (x.levelNo != y.levelNo || x.vehicles != y.vehicles || x.platforms != y.platforms ||
            !Same(*x.vehicleProgressionStat, *y.vehicleProgressionStat))
            return false;
    }
    return true;
}

const VehicleData& ShippedVehicles() {
    // Loaded on the first call and kept for the whole process, so later inputs do not read the
    // file again. If the load gives null, a default VehicleData takes its place and the
    // dereference below stays valid.
    static std::shared_ptr<VehicleData> vehicles = [] {
        auto v = VehicleData::LoadFromFile(std::string(VELKARO_CONTENT_DIR) + "/vehicles.json");
        return v ? v : std::make_shared<VehicleData>();
    }();
    return *vehicles;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    LevelSet set;
    try {
        set = LevelSets::FromAsset(AssetNode::Parse(fuzz::Text(data, size), "levels.json"));
    } catch (const AssetError&) {
        return 0;
    }
    // The call works on a copy: whatever it takes out of the list, set still holds each loaded
    // level for the loop below and for the write-back.
    LevelSet checked = set;
    LevelValidation::LeaveOutUnplayable(checked, "fuzzed", ShippedVehicles());
    for (const auto& level : set)
        LevelValidation::CheckLevel(level->level, level->level.levelNo, ShippedVehicles());

    std::string written = Write(set).dump();
    LevelSet again;
    try {
        again = LevelSets::FromAsset(AssetNode::Parse(written, "levels.json"));
    } catch (const AssetError& e) {
        // Finding never returns, so past this block again holds the second load.
        fuzz::Finding(std::string("the records written back are refused: ") + e.what());
    }
    fuzz::Check(Same(set, again), "the records written back load differently");
    return 0;
}
