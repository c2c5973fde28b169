/*
 * Advances one service per call on a timer the caller owns; once it has run out, true comes back
 * on each call with a customer and a server until the caller refills it.
 */
#include "park/Gameplay/Serving.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Serving {

bool Step(bool hasWaitingCustomer, bool serverPresent, GameObject* processingMark, Image* processingFill,
          float& processingTimer, float processTime, float dt) {
    if (!hasWaitingCustomer) return false;
    if (serverPresent) {
        if (processingMark && !processingMark->activeSelf()) processingMark->SetActive(true);
        if (processingTimer <= 0.0f) return true;
        // With 0.5 s left of 1.5 the fill is 1 - 0.5 / 1.5 = 0.67; a processTime of 0 shows a full
        // sign instead of dividing by zero.
        if (processingFill)
            processingFill->SetFillAmount(processTime > 0.0f ? 1.0f - processingTimer / processTime : 1.0f);
        processingTimer -= dt;
        return false;
    }
    // A lit mark tells that a service was under way, so the timer is refilled once, on the first
    // call without a server.
    if (processingMark && processingMark->activeSelf()) {
        processingTimer = processTime;
        processingMark->SetActive(false);
    }
    return false;
}

}  // namespace Serving
