// The vehicle-progression tables: accepted records, written back, load the same.

#include "engine/data/AssetReader.h"
#include "race/Level/LevelSets.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
// Rows go out in table order, because Same compares by position. An empty table is written as [],
// not left out.
nlohmann::json WriteTable(const std::vector<VehicleProgressionStat>& table) {
    nlohmann::json out = nlohmann::json::array();
    // A float widens to double on its way into the JSON, which loses nothing: 0.3f is held as
    // 0.30000001192092896, and narrowing that gives 0.3f again. This is why Same can ask for equal
    // bits.
    for (const VehicleProgressionStat& p : table)
        out.push_back({{"vehicleType", ToString(p.vehicleType)},
                       {"from", p.vehicleProgression.x},
                       {"to", p.vehicleProgression.y}});
    return out;
}

bool Same(const std::vector<VehicleProgressionStat>& a, const std::vector<VehicleProgressionStat>& b) {
    // Must come before the loop, which indexes b by the size of a.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].vehicleType != b[i].vehicleType ||
            !fuzz::SameBits(a[i].vehicleProgression.x, b[i].vehicleProgression.x) ||
            !fuzz::SameBits(a[i].vehicleProgression.y, b[i].vehicleProgression.y))
            return false;
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    LevelSets::ProgressionTables tables;
    try {
        tables = LevelSets::ProgressionFromAsset(AssetNode::Parse(fuzz::Text(data, size), "progression.json"));
    } catch (const AssetError&) {
        // Only AssetError counts as a refusal; another type of exception leaves the function and
        // ends the run as a crash.
        return 0;
    }
    // Each key has to carry its own table. With two swapped, rows would load into the wrong tables
    // and the check below would fail whenever those tables differ.
    nlohmann::json written = {{"defaultProgression", WriteTable(tables.defaultProgression)},
                              {"firstProgressionVariant", WriteTable(tables.firstProgressionVariant)},
                              {"secondProgressionVariant", WriteTable(tables.secondProgressionVariant)}};
    LevelSets::ProgressionTables again;
    try {
        again = LevelSets::ProgressionFromAsset(AssetNode::Parse(written.dump(), "progression.json"));
    } catch (const AssetError& e) {
        fuzz::Finding(std::string("the records written back are refused: ") + e.what());
    }
    fuzz::Check(Same(tables.defaultProgression, again.defaultProgression) &&
                    Same(tables.firstProgressionVariant, again.firstProgressionVariant) &&
                    Same(tables.secondProgressionVariant, again.secondProgressionVariant),
                "the records written back load differently");
    return 0;
}
