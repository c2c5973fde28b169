/*
 * Flies one coin in two chained tweens and reports its arrival to the collector by index. The
 * callbacks look the collector up again and hold copies of the coin reference and the index, not
 * the record, since the collector's list can be rebuilt.
 */
#include "race/UI/CurrencyUnit.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "race/UI/CurrencyCollector.h"

void CurrencyUnit::SetActivation(bool value) const {
    if (RectTransform* t = rt.Get()) t->gameObject()->SetActive(value);
}

void CurrencyUnit::InitiateMovement() const {
    CurrencyCollector* collector = CurrencyCollector::instance.Get();
    RectTransform* coin = rt.Get();
    if (!collector || !coin) return;
    // Placed before it is shown, so the coin does not appear at its last end point.
    if (collector->startingPoint) coin->SetPosition(collector->startingPoint->position());
    SetActivation(true);

    Ref<RectTransform> self = coin;
    const int i = index;
    // With the collector's default ranges a coin is under way for 0.3 + 0.1 + 0.5 = 0.9 s at the
    // least and 0.7 + 0.5 + 1.0 = 2.2 s at the most.
    Tweens::AnchorPos(coin, point1, collector->takeOffTime.RandomInRange()).OnComplete([self, i] {
        CurrencyCollector* c = CurrencyCollector::instance.Get();
        if (!c || !self) return;
        // Where the counter is when the coin sets off for it.
        Vector3 to = c->endingPoint ? c->endingPoint->position() : self->position();
        // Without an end point the coin flies to where it already is, so its arrival is still
        // reported.
        Tween flight = Tweens::Move(self.Get(), to, c->endTime.RandomInRange()).SetDelay(c->stayTime.RandomInRange());
        if (c->endingEase.length() > 0) flight.SetEase(c->endingEase);
        flight.OnComplete([i] {
            if (CurrencyCollector* done = CurrencyCollector::instance.Get()) done->OneCurrencyUnitMoved(i);
        });
    });
}
