/*
 * Keeps a pool of coin objects in line with spawnCount and runs one flight of them at a time. The
 * units are records built from the pool's children, so a change to the pool has to be followed by
 * GetSpawnedPrefabs before Collect. Collect counts the coins that can fly and launches them;
 * arrivals come back through OneCurrencyUnitMoved, and the one that matches the count closes the
 * flight. _moving is true for that whole span and turns further Collect calls away.
 */
#include "race/UI/CurrencyCollector.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/random/Random.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/SoundEffects/SoundManager.h"
#include "race/UI/UIManager.h"

using AddOns::Debugger;

Ref<CurrencyCollector> CurrencyCollector::instance;

namespace {
StaticReset resetCollector([] { CurrencyCollector::instance = nullptr; });
}

void CurrencyCollector::Awake() {
    instance = this;
}

void CurrencyCollector::Start() {
    SpawnIfNeeded();
    GetSpawnedPrefabs();
}

void CurrencyCollector::SpawnIfNeeded() {
    Transform* pool = poolContainer.Get();
    if (!pool) return;
    const int c = pool->childCount();
    // A negative count acts as 0. With a count of 20, a pool of 14 gains 6 copies and a pool of 25
    // loses 5.
    const int n = std::max(spawnCount, 0);
    if (n > c) {
        for (int k = c; k < n; ++k)
            if (!Instantiate(currencyPfb, pool)) break;  // the template is broken; one error is enough
    } else if (n < c) {
        const int extra = c - n;
        // Detaching a child shifts the others down, so index 0 is a new child on each turn.
        for (int k = 0; k < extra; ++k) {
            // Out of the pool at once: destruction waits for the frame's end, and the units are
            // taken from the pool's children right after this.
            Transform* child = pool->GetChild(0);
            child->SetParent(nullptr, false);
            child->gameObject()->SetActive(false);
            Object::Destroy(child->gameObject());
        }
        Debugger::LogStatus(text::Format("Deleting {0} extra pre spawned prefabs", extra));
    }
}

void CurrencyCollector::GetSpawnedPrefabs() {
    Transform* pool = poolContainer.Get();
    if (!pool || pool->childCount() == 0) {
        Debugger::LogError("Pool Container doesn't have any prefabs to get!");
        return;
    }
    _currencyUnits.clear();
    _currencyUnits.reserve(static_cast<size_t>(pool->childCount()));
    for (int k = 0; k < pool->childCount(); ++k) {
        Transform* child = pool->GetChild(k);
        CurrencyUnit unit;
        // A child that is not a RectTransform gives a null rt; it keeps its index but takes no
        // part in a flight.
        unit.rt = dynamic_cast<RectTransform*>(child);
        unit.point1 = {Random::Range(minXMaxY.x, maxXMinY.x), Random::Range(maxXMinY.y, minXMaxY.y)};
        unit.index = k;
        unit.SetActivation(false);
        if (AddOns::Extensions::EditorBuild()) child->gameObject()->name = text::Format("CurrencyUnit-{0}", k);
        _currencyUnits.push_back(unit);
    }
}

void CurrencyCollector::Collect() {
    if (_moving) return;
    _movedCurrencyUnits = 0;
    _flyingUnits = 0;
    _moving = true;
    SoundManager::PlaySound(SoundType::CashCollection);
    // The total must stand before the first coin leaves, as arrivals are compared with it. With no
    // coin able to fly, the flight is closed at once, or _moving would stay true and block later
    // calls.
    for (const CurrencyUnit& unit : _currencyUnits)
        if (unit.rt) ++_flyingUnits;
    if (_flyingUnits == 0) {
        AllCurrencyUnitsMoved();
        return;
    }
    for (const CurrencyUnit& unit : _currencyUnits)
        if (unit.rt) unit.InitiateMovement();
}

void CurrencyCollector::Collect(int count) {
    // A refill would take the flying coins away from under the running flight.
    if (_moving) return;
    spawnCount = std::max(count, 0);
    SpawnIfNeeded();
    GetSpawnedPrefabs();
    Collect();
}

void CurrencyCollector::OneCurrencyUnitMoved(int index) {
    if (!_moving) return;
    // Listeners get the count before this arrival: 0 for the first of 20 coins, 19 for the last.
    onOneCurrencyMoved.Invoke(_movedCurrencyUnits);
    ++_movedCurrencyUnits;
    if (index >= 0 && index < static_cast<int>(_currencyUnits.size())) _currencyUnits[index].SetActivation(false);
    if (_movedCurrencyUnits == _flyingUnits) AllCurrencyUnitsMoved();
}

void CurrencyCollector::AllCurrencyUnitsMoved() {
    if (UIManager* ui = UIManager::Instance.Get()) ui->CashCollection(LevelupCashCollectionAction::Collected);
    // Cleared before the event, so a listener can start the next flight from its handler.
    _moving = false;
    onMovementComplete.Invoke();
}
