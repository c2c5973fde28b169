/*
 * Builds two separate coin effects from the same coin template and wires their collectors, which
 * do the moving. The flight gets a counter, a start point and a pool that is still empty, while
 * the burst gets its coins made here and listed on its collector. The caller receives the pieces
 * and decides when either effect runs.
 */
#include "content/race/CoinParts.h"

#include <string>

#include "content/race/RaceParts.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "race/UI/CoinsCollector.h"
#include "race/UI/CurrencyCollector.h"

namespace CoinParts {

namespace {
using RaceParts::UiChild;

constexpr Vector2 kCoinSize{80, 80};

RectTransform* Rect(GameObject* go) {
    return static_cast<RectTransform*>(go->transform());
}
}  // namespace

Prefab CoinTemplate() {
    return Prefab("Coin", [] {
        GameObject* coin = GameObject::CreateUI("Coin");
        Rect(coin)->SetSizeDelta(kCoinSize);
        auto* image = coin->AddComponent<Image>();
        image->sprite = "Coin";
        image->raycastTarget = false;  // flying coins never take a tap
        return coin;
    });
}

// Places the counter and start point under parent and the icon and text under the counter. Within
// the counter's 320 units the icon spans -155 to -65 and the text -50 to 150, so the two do not
// overlap.
CoinFlight BuildCoinFlight(Transform* parent, Vector2 counterPosition, Vector2 startPosition) {
    CoinFlight f;
    f.counter = UiChild("CashCounter", parent, counterPosition, {320, 100});
    f.counterIcon = Rect(UiChild("CashIcon", f.counter->transform(), {-110, 0}, {90, 90}));
    f.counterIcon->gameObject()->AddComponent<Image>()->sprite = "Coin";
    f.cashText = UiChild("CashText", f.counter->transform(), {50, 0}, {200, 90})->AddComponent<Text>();
    f.cashText->richText = false;

    f.start = Rect(UiChild("CoinsStart", parent, startPosition, {10, 10}));
    // Above the panels, so the coins fly over the level end.
    GameObject* pool = UiChild("CoinPool", parent, {}, {1080, 1920});
    f.pool = pool->transform();
    f.collector = pool->AddComponent<CurrencyCollector>();
    // The collector needs its two end points, container and template before its first frame, when
    // it fills the pool.
    f.collector->startingPoint = f.start;
    f.collector->endingPoint = f.counterIcon;
    f.collector->poolContainer = f.pool;
    f.collector->currencyPfb = CoinTemplate();
    // Slow out of the scatter, quick into the counter.
    f.collector->endingEase = AnimationCurve{{0.0f, 0.0f, 0.0f, 0.3f}, {1.0f, 1.0f, 2.2f, 0.0f}};
    return f;
}

CoinsCollector* BuildCoinsCollector(Transform* parent, Vector2 position, RectTransform* target, Text* winCashText,
                                    GameObject* cashImage, int coins) {
    GameObject* effect = UiChild("CoinsCollector", parent, position, {10, 10});
    auto* c = effect->AddComponent<CoinsCollector>();
    c->targetPos = target;
    c->winCashText = winCashText;
    c->cashImage = cashImage;
    // Names count from 1, so ten coins are Coin1 to Coin10. With a count of 0 the list stays
    // empty.
    for (int i = 0; i < coins; ++i) {
        GameObject* coin = Instantiate(CoinTemplate(), effect->transform());
        coin->name = "Coin" + std::to_string(i + 1);
        c->SpawnedCoinsRects.push_back(Rect(coin));
    }
    // Switched off after the coins are made and listed, so the effect is complete by the time the
    // scene enables it.
    effect->SetActive(false);
    return c;
}

}  // namespace CoinParts
