/*
 * Hands out one list of picture names, built on the first call and shared afterwards.
 */
#include "content/race/VehiclePictures.h"

#include "foundation/VehicleType.h"

namespace VehiclePictures {

const std::vector<std::string>& Names() {
    static const std::vector<std::string> names = {
        "Walker",     "Car",           "Bicycle",   "Boat",        "Helicopter", "Glider",
        "Drill",      "Kayak",         "Bulldozer", "Spiked car",  "Snow bike",  "Road roller",
        "Fire truck", "Monster truck", "Submarine", "Hover board", "Sleigh"};
    // Checks the enum's count only; the names' number and order must be kept in step by hand.
    static_assert(kVehicleTypeCount == 17);
    return names;
}

}  // namespace VehiclePictures
