#pragma once
// The coin flight of the level-end cash claim: a pool of coin images takes off from a
// start point to scattered points, waits a moment and flies to the cash counter; when
// the last coin has arrived the race controller hears of it.

#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/RectTransform.h"
#include "race/UI/CurrencyUnit.h"
#include "race/UI/Range.h"

class CurrencyCollector : public Behaviour {
public:
    static Ref<CurrencyCollector> instance;

    // Where every coin starts and where it ends (the cash counter), in world space.
    Ref<RectTransform> startingPoint;
    Ref<RectTransform> endingPoint;
    // A coin image; the pool is made of its copies.
    Prefab currencyPfb;
    // Its children are the pool.
    Ref<Transform> poolContainer;
    int spawnCount = 20;
    // x is the left bound, y the upper bound of the take-off points.
    Vector2 minXMaxY{-530.0f, 450.0f};
    // x is the right bound, y the lower bound of the take-off points.
    Vector2 maxXMinY{530.0f, -280.0f};
    Range takeOffTime{0.3f, 0.7f};
    Range stayTime{0.1f, 0.5f};
    Range endTime{0.5f, 1.0f};
    // Raised as each coin arrives, with the number of coins that arrived before it.
    Event<int> onOneCurrencyMoved;
    // Raised when the flight has ended.
    Event<> onMovementComplete;
    // Easing of the flight to the counter; the tweens' default without keys.
    AnimationCurve endingEase;

    // A flight of every pooled coin; ignored while one runs.
    void Collect();
    // Sets the count, refills the pool and starts a flight; ignored while one runs.
    void Collect(int count);
    // Adds or removes pool children until there are spawnCount of them.
    void SpawnIfNeeded();
    // One unit per pool child, hidden, with its take-off point drawn once.
    void GetSpawnedPrefabs();
    void OneCurrencyUnitMoved(int index);
    void AllCurrencyUnitsMoved();

    const std::vector<CurrencyUnit>& currencyUnits() const { return _currencyUnits; }
    int movedCurrencyUnits() const { return _movedCurrencyUnits; }
    bool moving() const { return _moving; }

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<CurrencyUnit> _currencyUnits;
    int _movedCurrencyUnits = 0;
    // Coins that took off in the running flight: the pool can hold fewer than spawnCount
    // (a template that builds nothing, a coin destroyed by the scene), and the flight
    // still has to end.
    int _flyingUnits = 0;
    bool _moving = false;
};
