// The vehicle-progression tables: accepted records, written back, load the same.

#include "engine/data/AssetReader.h"
#include "race/Level/LevelSets.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {
nlohmann::json WriteTable(const std::vector<VehicleProgressionStat>& table) {
    nlohmann::json out = nlohmann::json::array();
    for (const VehicleProgressionStat& p : table)
        out.push_back({{"vehicleType", ToString(p.vehicleType)},
                       {"from", p.vehicleProgression.x},
                       {"to", p.vehicleProgression.y}});
    return out;
}

bool Same(const std::vector<VehicleProgressionStat>& a, const std::vector<VehicleProgressionStat>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].vehicleType != b[i].vehicleType ||
            !fuzz::SameBits(a[i].vehicleProgression.x, b[i].vehicleProgression.x) ||
            !fuzz::SameBits(a[i].vehicleProgression.y, b[i].vehicleProgression.y))
            return false;
    return true;
}

using AllTables = std::vector<std::pair<std::string, LevelSets::ProgressionTables>>;

nlohmann::json WriteAll(const AllTables& all) {
    nlohmann::json sets = nlohmann::json::object();
    for (const auto& [file, t] : all)
        sets[file] = {{"defaultProgression", WriteTable(t.defaultProgression)},
                      {"firstProgressionVariant", WriteTable(t.firstProgressionVariant)},
                      {"secondProgressionVariant", WriteTable(t.secondProgressionVariant)}};
    return {{"sets", sets}};
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    AllTables tables;
    try {
        tables = LevelSets::ProgressionFromAsset(AssetNode::Parse(fuzz::Text(data, size), "progression.json"));
    } catch (const AssetError&) {
        return 0;
    }
    AllTables again;
    try {
        again = LevelSets::ProgressionFromAsset(AssetNode::Parse(WriteAll(tables).dump(), "progression.json"));
    } catch (const AssetError& e) {
        fuzz::Finding(std::string("the records written back are refused: ") + e.what());
    }
    bool same = tables.size() == again.size();
    for (size_t i = 0; same && i < tables.size(); ++i) {
        const auto& a = tables[i].second;
        const auto& b = again[i].second;
        same = tables[i].first == again[i].first && Same(a.defaultProgression, b.defaultProgression) &&
               Same(a.firstProgressionVariant, b.firstProgressionVariant) &&
               Same(a.secondProgressionVariant, b.secondProgressionVariant);
    }
    fuzz::Check(same, "the records written back load differently");
    return 0;
}
