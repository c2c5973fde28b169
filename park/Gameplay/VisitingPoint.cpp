/*
 * Holds what the places of a zone share: finding the queue, applying a level to the model, paying
 * into the pile and looking up the zone's data. The vehicle type is the index into both the stats
 * and the saved zones. Derived places extend UpdateAccordingToLevel and supply the saved value,
 * which InitializePileSaving connects to the pile.
 */
#include "park/Gameplay/VisitingPoint.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/UI/HI_UIManager.h"

namespace {
constexpr float kPopUpTime = 0.3f;
}  // namespace

void VisitingPoint::Awake() {
    queueSystem = GetComponentInChildren<QueueSystem>(true);
    if (!queueSystem) AddOns::Debugger::LogError(gameObject()->name + " has no queue");
}

void VisitingPoint::UpdateAccordingToLevel() {
    if (QueueSystem* q = queueSystem.Get()) q->vehicleType = rideVehicleType;
    Transform* art = artTransform.Get();
    if (!art) return;
    art->gameObject()->SetActive(level != 0);
    // Only level 1, the unlocking itself, pops the parts up; higher levels and a level applied
    // behind the splash screen just show the model.
    if (level == 1 && !HI_UIManager::DisplayingSplashScreen)
        for (Transform* child : art->children())
            AddOns::Extensions::PopUpEffect(child, kPopUpTime, true);
}

void VisitingPoint::AddCash() {
    if (CashContainerHandler* pile = cashContainerHandler.Get()) pile->AddCash(cashPerCustomer);
}

std::optional<RideZoneStats> VisitingPoint::ZoneStats() const {
    const ::Stats stats = DataManager::Stats();
    // The type's number is the list index, so the order of VehicleType and of the stats table must
    // agree.
    const auto i = static_cast<size_t>(rideVehicleType);
    if (i >= Length(stats.rideZoneStats)) {
        AddOns::Debugger::LogError(text::Format("No ride zone stats for {0}", std::string(ToString(rideVehicleType))));
        return std::nullopt;
    }
    return (*stats.rideZoneStats)[i];
}

RideZone* VisitingPoint::ZoneRecord() const {
    const ::ThemePark park = DataManager::ThemePark();
    const auto i = static_cast<size_t>(rideVehicleType);
    // The pointer leads into the zone list that park refers to, so ShopHandler can write the saved
    // cash through it. A missing zone gives null without a log entry, unlike ZoneStats.
    return i < Length(park.rideZones) ? &(*park.rideZones)[i] : nullptr;
}

void VisitingPoint::InitializePileSaving(int savedValue) {
    CashContainerHandler* pile = cashContainerHandler.Get();
    // The pile keeps the flag, so later level changes do not hand it the old saved value again.
    if (!pile || pile->cashSavingInitialized) return;
    // The callback holds a Ref and checks it at each report, as the pile may still call after this
    // place is gone.
    pile->InitializeCashSaving(
        [self = Ref<VisitingPoint>(this)](int total) {
            if (VisitingPoint* p = self.Get()) p->UpdateSavedCashValue(total);
        },
        savedValue);
}
