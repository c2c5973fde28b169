/*
 * Publishes the scene's manager, has the vehicle asset read its saved levels, and compares the
 * saved user level with the ad-block level.
 */
#include "foundation/GameManager.h"

#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "foundation/ModeState.h"

Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    Instance = this;
    if (vehicleData)
        vehicleData->ReadVehicleStat();
    else
        AddOns::Debugger::LogError("GameManager has no vehicle data");
}

bool GameManager::BlockAd() {
    if (ModeState::isArcadeIdleGameplay) return false;
    // With a block level of 3, levels up to 4 are blocked.
    return AddOns::Prefs::UserLev() <= AddOns::Prefs::ABTestBlockAdsTillLevel() + 1;
}

bool GameManager::BlockAdsForBanner() {
    return AddOns::Prefs::UserLev() <= AddOns::Prefs::ABTestBlockAdsTillLevel();
}
