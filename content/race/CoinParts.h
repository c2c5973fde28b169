#pragma once
// The race's coin effects: the level-end coin flight (its pool, the start point and the
// cash counter the coins fly to) and the coin burst effect.

#include "engine/core/Prefab.h"
#include "engine/math/Vector2.h"

class CoinsCollector;
class CurrencyCollector;
class GameObject;
class RectTransform;
class Text;
class Transform;

namespace CoinParts {

// One coin image; the flight's pool is made of its copies.
Prefab CoinTemplate();

struct CoinFlight {
    CurrencyCollector* collector = nullptr;
    // The cash counter: its icon is where the coins end, its text shows the balance.
    GameObject* counter = nullptr;
    RectTransform* counterIcon = nullptr;
    Text* cashText = nullptr;
    RectTransform* start = nullptr;
    Transform* pool = nullptr;
};

// Under parent (the canvas): the counter at counterPosition, the coins' start point at
// startPosition, and an empty pool that the collector fills on its first frame.
CoinFlight BuildCoinFlight(Transform* parent, Vector2 counterPosition, Vector2 startPosition);

// The burst effect under parent with its coins, inactive until the scene enables it;
// the coins fly to target while winCashText counts down and cashImage is hidden.
CoinsCollector* BuildCoinsCollector(Transform* parent, Vector2 position, RectTransform* target, Text* winCashText,
                                    GameObject* cashImage, int coins = 10);

}  // namespace CoinParts
