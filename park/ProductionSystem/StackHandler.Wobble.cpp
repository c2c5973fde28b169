// The character's stack swaying as it walks: one work item per landed item, run as a
// parallel batch and waited for in the same frame.

#include "park/ProductionSystem/StackHandler.h"
#include "engine/core/Transform.h"
#include "engine/jobs/Jobs.h"
#include "foundation/AddOns/MovementHandler.h"
#include "park/ProductionSystem/ProductionManager.h"

namespace {
enum class Mode { Walking, Settling, Still };

// Without a movement handler the multiplier is 0.
float SwingStop(float t) {
    const MovementHandler* h = MovementHandler::Instance.Get();
    return h ? h->itemsSwingStopCurve.Evaluate(t) : 0.0f;
}
}  // namespace

void StackHandler::Wobble() {
    if (playerType != PlayerType::Player || _wobbleItemNativeList.empty()) return;
    // The entry list and _itemsInHoldTrans run in parallel, so one index serves both.
    const size_t n = _wobbleItemNativeList.size();

    // After a change below the top every item eases from where it is to its new height.
    if (_isRemoved) {
        _isRemoved = false;
        // Heights build up from the holder: at 1.0 with a heightGap of 0.5 and a stackGap of 0.05,
        // the items are given 1.0, 1.3 and 1.6.
        float y = stackHolder ? stackHolder->localPosition().y : 0.0f;
        for (size_t i = 0; i < n; ++i) {
            WobbleObject& w = _wobbleItemNativeList[i];
            const Transform* t = _itemsInHoldTrans[i].Get();
            // An item whose transform is gone starts from its previous target height instead.
            w.initialY = t ? t->localPosition().y : w.Y;
            w.Y = y;
            w.isRemoved = true;
            const ProductionItemType type =
                i < _stackItems.size() ? _stackItems[i].itemType : ProductionItemType::Package;
            y += ProductionManager::HalfHeightGap(type) + stackGap;
        }
    }

    const Mode mode = !doWobbling ? Mode::Still : (StickVector() != Vector3::zero() ? Mode::Walking : Mode::Settling);
    ItemWobbleJob job;
    // The job works on the vector's raw memory, so the list must not grow or shrink until the
    // batch has finished.
    job.wobbleObjectsJobArray = _wobbleItemNativeList.data();
    job.WithBendOf(MovementHandler::Instance.Get());
    job.isClockWise = false;
    job.isBackTilting = mode == Mode::Walking;
    job.isStopTilting = mode == Mode::Settling;
    job.isWobbling = mode != Mode::Still;
    // isStoping makes this happen once per stop; the last line of the method clears it as soon as
    // the character walks again.
    if (mode == Mode::Settling && !isStoping) {
        isStoping = true;
        const float start = SwingStop(0.0f);
        for (WobbleObject& w : _wobbleItemNativeList)
            w.curveMultiplier = start;
    }
    Jobs::ScheduleParallel(job, static_cast<int>(n), 1);

    for (size_t i = n; i-- > 0;) {
        // _itemsInHold receives the batch's result as it is, while the native list receives it
        // with the changes below, which are the input of the next frame's batch.
        WobbleObject r = _wobbleItemNativeList[i];
        _itemsInHold[i] = r;
        if (Transform* t = _itemsInHoldTrans[i].Get()) t->SetLocalPosition(r.localPos);
        switch (mode) {
            case Mode::Walking:
                r.point1 = r.localPos;
                break;
            case Mode::Settling:
                r.curveMultiplier = SwingStop(r.t);
                break;
            case Mode::Still:
                r.point1 = r.localPos;
                r.point2 = r.localRot;
                break;
        }
        _wobbleItemNativeList[i] = r;
    }
    if (mode == Mode::Walking) isStoping = false;
}
