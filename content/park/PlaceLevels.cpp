/*
 * Copies the saved levels from the park record into the park's handlers and has them apply those
 * levels. The work is done once, on the first data event that finds a ParkManager; without one the
 * flag stays unset, so a later event tries again. A handler's level is written before its update
 * call, which takes no argument and has to find the new value in place.
 */
#include "content/park/PlaceLevels.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/DecorHandler.h"
#include "park/Gameplay/EntryGateHandler.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/RideHandler.h"
#include "park/Gameplay/ShopHandler.h"

namespace {
// The level a place plays at: its saved one, and at least the first in an open zone.
uint8_t PlayLevel(uint8_t saved, bool zoneOpen) {
    // In an open zone a saved 0 becomes 1 and a saved 3 stays 3; in a closed zone a saved 0 stays
    // 0.
    return zoneOpen ? std::max<uint8_t>(saved, 1) : saved;
}
}  // namespace

void PlaceLevels::OnEnable() {
    DataManager::onDataUpdated.Add(this, &PlaceLevels::OnDataUpdated);
    if (DataManager::Updated) OnDataUpdated();
}

void PlaceLevels::OnDisable() {
    DataManager::onDataUpdated.Remove(this, &PlaceLevels::OnDataUpdated);
}

void PlaceLevels::OnDataUpdated() {
    const ParkManager* park = ParkManager::Instance.Get();
    if (_applied || !park) return;
    _applied = true;
    const ThemePark record = DataManager::ThemePark();
    for (const Ref<EntryGateHandler>& gate : park->entryGates()) {
        if (!gate) continue;
        // A gate whose index lies beyond the record keeps the level it already has, and that level
        // is still applied.
        if (gate->dataIndex < Length(record.entryGates))
            gate->level = (*record.entryGates)[gate->dataIndex].levelUpData.level;
        gate->UpdateAccordingToLevel();
    }
    auto zoneOf = [&](VehicleType v) -> const RideZone* {
        const auto i = static_cast<size_t>(v);
        // Null means the record has no zone for this vehicle. The loops below then take the saved
        // level as 0, which PlayLevel still raises to 1 if the vehicle is unlocked.
        return i < Length(record.rideZones) ? &(*record.rideZones)[i] : nullptr;
    };
    for (const Ref<RideHandler>& ride : park->rides()) {
        if (!ride) continue;
        const RideZone* z = zoneOf(ride->rideVehicleType);
        const bool open = AddOns::Prefs::VehicleIsUnlocked(ride->rideVehicleType);
        ride->level = PlayLevel(z ? z->rideLevelUpData.level : 0, open);
        // The attendant's level does not go through PlayLevel, so a saved 0 stays 0 even where the
        // ride itself opens at 1.
        ride->aiLevel = z ? z->rideboyLevelUpData.level : 0;
        ride->UpdateAccordingToLevel();
        ride->UpdateAIAccordingToLevel();
    }
    for (const Ref<ShopHandler>& shop : park->shops()) {
        if (!shop) continue;
        const RideZone* z = zoneOf(shop->rideVehicleType);
        shop->level =
            PlayLevel(z ? z->shopLevelUpData.level : 0, AddOns::Prefs::VehicleIsUnlocked(shop->rideVehicleType));
        shop->UpdateAccordingToLevel();
    }
    for (const Ref<DecorHandler>& decor : park->decorations()) {
        if (!decor) continue;
        const RideZone* z = zoneOf(decor->rideVehicleType);
        decor->level =
            PlayLevel(z ? z->decorLevelUpData.level : 0, AddOns::Prefs::VehicleIsUnlocked(decor->rideVehicleType));
        decor->UpdateAccordingToLevel();
    }
}
