#pragma once
// The park's unlock pads as the scene holds them: one per entry gate and gate keeper, and
// per ride zone one for the ride, its attendant, the shop and the decoration, each a node
// of its zone's unlock graph (content/data/unlock_graphs/zone_<vehicle>.json; the gates'
// pads belong to the car and boat zones). A pad has as many levels as its item's price
// record, is paid in cash for a first unlock and in cash or, while the wallet is short,
// by a rewarded ad for an upgrade. Its price and fill show on a screen-space canvas of
// their own over the pad.

#include <string>
#include <vector>

#include "content/park/ParkLayout.h"

struct Pricings;
class Unlocker;

namespace ParkPads {

struct Pads {
    std::vector<Unlocker*> all;  // gates', keepers', then per zone ride, attendant, shop, decoration
    std::vector<Unlocker*> gates;
    std::vector<Unlocker*> keepers;
};

// The scene id of a pad: "Gate<i>", "Gate<i>.Keeper", "<Vehicle>.Ride", ".Rideboy", ".Shop",
// ".Decor".
std::string GateId(size_t gate);
std::string KeeperId(size_t gate);
std::string ZoneId(VehicleType zone, const char* item);

// Builds the pads onto the layout's gates and places, gives each zone graph its asset and
// its nodes, inside the caller's build scope.
Pads Build(ParkLayout::Layout& layout, const Pricings& pricings, const std::string& contentDir);

}  // namespace ParkPads
