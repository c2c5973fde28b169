// The curve flights of AddOns::Extensions, carried out by the scene's movement handler.

#include <utility>

#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/MovementHandler.h"

namespace AddOns {

namespace {
// Looks the handler up on each call, so a flight uses the instance set at that moment. Without one
// it logs an error and returns null; the caller then starts nothing, and its onComplete is not
// run.
MovementHandler* Handler() {
    MovementHandler* handler = MovementHandler::Instance.Get();
    if (!handler) Debugger::LogError("No MovementHandler in the scene: the flight is skipped");
    return handler;
}
}  // namespace

void Extensions::BezierMove(Transform* objectTrans, Vector3 toPosition, Transform* stack, float time, float delay,
                            std::function<void()> onComplete, bool localMove, float height) {
    // The two closing flags choose the kind of flight: false, false here, true, false in
    // LinearMove and false, true in LandedBezier. The rest is forwarded alike, so a change to the
    // parameters of CallBezierMove has to be made in all three.
    if (MovementHandler* h = Handler())
        h->CallBezierMove(objectTrans, toPosition, stack, time, delay, std::move(onComplete), localMove, height, false,
                          false);
}

void Extensions::LinearMove(Transform* objectTrans, Vector3 toPosition, Transform* stack, float time, float delay,
                            std::function<void()> onComplete, bool localMove, float height) {
    if (MovementHandler* h = Handler())
        h->CallBezierMove(objectTrans, toPosition, stack, time, delay, std::move(onComplete), localMove, height, true,
                          false);
}

void Extensions::LandedBezier(Transform* objectTrans, Vector3 toPosition, Transform* stack, float time, float delay,
                              std::function<void()> onComplete, bool localMove, float height) {
    if (MovementHandler* h = Handler())
        h->CallBezierMove(objectTrans, toPosition, stack, time, delay, std::move(onComplete), localMove, height, false,
                          true);
}

void Extensions::VerticalCurveMovement(Transform* objectTrans, Vector3 toPosition, bool invertedPeak, float time,
                                       float delay, bool localMove, bool scatter, std::function<void()> onComplete) {
    // The handler takes both switches as numbers, 1 for true and 0 for false. Its order differs
    // from this function's: the completion goes before localMove, and scatter comes last.
    if (MovementHandler* h = Handler())
        h->VerticalCurveMovement(objectTrans, toPosition, invertedPeak ? 1.0f : 0.0f, time, delay,
                                 std::move(onComplete), localMove, scatter ? 1.0f : 0.0f);
}

}  // namespace AddOns
