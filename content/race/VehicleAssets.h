#pragma once
// The race's vehicle asset from vehicles.json in the content folder.

#include <memory>
#include <string>

#include "race/SO/VehicleData.h"

namespace VehicleAssets {
inline constexpr const char* kFile = "vehicles.json";
// A fresh copy of the asset; an empty one (every vehicle locked, no speeds) with the
// error logged when the file is missing or invalid.
std::shared_ptr<VehicleData> Load(const std::string& contentDir = VELKARO_CONTENT_DIR);
}  // namespace VehicleAssets
