#pragma once
// The race's vehicle asset from content/data/vehicles.json.

#include <memory>
#include <string>

#include "race/SO/VehicleData.h"

namespace VehicleAssets {
std::string DataDirectory();
// A fresh copy of the asset; an empty one (every vehicle locked, no speeds) with the
// error logged when the file is missing or invalid.
std::shared_ptr<VehicleData> Load();
}  // namespace VehicleAssets
