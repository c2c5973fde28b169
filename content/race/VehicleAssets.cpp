#include "content/race/VehicleAssets.h"

#include <cstdlib>

namespace VehicleAssets {
std::string DataDirectory() {
    if (const char* dir = std::getenv("VELKARO_CONTENT_DIR"); dir && *dir) return dir;
    return VELKARO_CONTENT_DIR;
}

std::shared_ptr<VehicleData> Load() {
    auto data = VehicleData::LoadFromFile(DataDirectory() + "/vehicles.json");
    return data ? data : std::make_shared<VehicleData>();
}
}  // namespace VehicleAssets
