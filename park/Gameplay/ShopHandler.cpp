/*
 * Adds a product store, a stock display and a saved cash value to the common visiting place. Awake
 * finds the storage, Start marks the queue as a shop's, and each level change refreshes the
 * display and the pay before the pile is tied to the saved cash.
 */
#include "park/Gameplay/ShopHandler.h"

#include "engine/core/GameObject.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/ParkManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/ProductionSystem/ProductStorage.h"

void ShopHandler::Awake() {
    VisitingPoint::Awake();
    productStorage = GetComponentInChildren<ProductStorage>(true);
    if (!productStorage) AddOns::Debugger::LogError(gameObject()->name + " has no storage for its products");
}

void ShopHandler::Start() {
    if (QueueSystem* q = queueSystem.Get()) q->visitingType = VisitingType::Shop;
}

void ShopHandler::UpdateAccordingToLevel() {
    // The base call finds the queue that Start uses.
    VisitingPoint::UpdateAccordingToLevel();
    if (GameObject* stock = stockParent.Get()) stock->SetActive(level != 0);
    if (ParkManager* park = ParkManager::Instance.Get()) park->CheckStorageMakerStart();
    if (const auto z = ZoneStats()) cashPerCustomer = z->shopIncomeRecord.GetStatsOfLevel(level);
    // Runs at each level change, but a pile that is already initialized ignores it, so the cash
    // lying there is not reset.
    InitializePileSaving(SavedCashValue());
}

int ShopHandler::SavedCashValue() const {
    const RideZone* z = ZoneRecord();
    return z ? z->shopCashValue : 0;
}

void ShopHandler::SetSavedCashValue(int value) {
    // Without a record for the zone the value is dropped, and SavedCashValue reads 0.
    if (RideZone* z = ZoneRecord()) z->shopCashValue = value;
}
