/*
 * Loads the vehicle asset from the content folder, falling back to a default-constructed one,
 * never null.
 */
#include "content/race/VehicleAssets.h"

namespace VehicleAssets {
std::shared_ptr<VehicleData> Load(const std::string& contentDir) {
    auto data = VehicleData::LoadFromFile(contentDir + "/" + kFile);
    return data ? data : std::make_shared<VehicleData>();
}
}  // namespace VehicleAssets
