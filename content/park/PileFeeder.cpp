/*
 * Ties one cash pile to the park record, then adds money to it on a timer. The data event, or a
 * catch-up call when the data is already there, does the restore once, and Update pays nothing
 * until that has happened. Saving and paying both look the place up by its gate index or zone at
 * the moment of use.
 */
#include "content/park/PileFeeder.h"

#include "engine/time/Time.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/UI/HI_UIManager.h"

void PileFeeder::OnEnable() {
    DataManager::onDataUpdated.Add(this, &PileFeeder::OnDataUpdated);
    if (DataManager::Updated) OnDataUpdated();
}

void PileFeeder::OnDisable() {
    DataManager::onDataUpdated.Remove(this, &PileFeeder::OnDataUpdated);
}

// The result points into the array the record refers to, so it is looked up again for each use and
// not kept. It is null when that array is too short for the place.
int* PileFeeder::SavedCash() const {
    ThemePark park = DataManager::ThemePark();
    switch (place) {
        case Place::EntryGate:
            return gateIndex < static_cast<int>(Length(park.entryGates))
                       ? &(*park.entryGates)[static_cast<size_t>(gateIndex)].savedCashValue
                       : nullptr;
        case Place::Ride:
        case Place::Shop: {
            const auto i = static_cast<size_t>(zone);
            if (i >= Length(park.rideZones)) return nullptr;
            RideZone& z = (*park.rideZones)[i];
            return place == Place::Ride ? &z.rideCashValue : &z.shopCashValue;
        }
    }
    return nullptr;
}

void PileFeeder::OnDataUpdated() {
    CashContainerHandler* p = pile.Get();
    // A pile whose saving is already set up is left alone; _restored then stays false, so Update
    // pays it nothing.
    if (_restored || !p || p->cashSavingInitialized) return;
    _restored = true;
    int* saved = SavedCash();
    p->InitializeCashSaving(
        [this](int total) {
            if (int* s = SavedCash()) *s = total;
        },
        saved ? *saved : 0);
}

int PileFeeder::Income() const {
    const Stats stats = DataManager::Stats();
    const ThemePark park = DataManager::ThemePark();
    if (place == Place::EntryGate) {
        const auto i = static_cast<size_t>(gateIndex);
        return i < Length(stats.entryGateStats) ? (*stats.entryGateStats)[i].incomePerCustomer : 0;
    }
    const auto i = static_cast<size_t>(zone);
    if (i >= Length(stats.rideZoneStats) || i >= Length(park.rideZones)) return 0;
    const RideZoneStats& s = (*stats.rideZoneStats)[i];
    const RideZone& z = (*park.rideZones)[i];
    // A place that is still locked serves like its first level, so the scene has income.
    return place == Place::Ride ? s.rideIncomeRecord.GetStatsOfLevel(z.rideLevelUpData.level)
                                : s.shopIncomeRecord.GetStatsOfLevel(z.shopLevelUpData.level);
}

void PileFeeder::Update() {
    CashContainerHandler* p = pile.Get();
    if (!_restored || !p || HI_UIManager::DisplayingSplashScreen) return;
    _timer += Time::deltaTime();
    if (_timer < interval) return;
    // Taking off one interval keeps the remainder: 2.03 with an interval of 2 leaves 0.03. A frame
    // pays one customer at most, so the surplus of a long frame is paid over the next ones.
    _timer -= interval;
    p->AddCash(Income());
}
