#pragma once
// The pictures of the 17 vehicles on the HUD's buttons, indexed by VehicleType value and
// named for what they show.

#include <string>
#include <vector>

namespace VehiclePictures {

const std::vector<std::string>& Names();

}  // namespace VehiclePictures
