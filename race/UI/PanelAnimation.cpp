/*
 * Turns a panel's settings and part pointers into delayed tweens and keeps no state of its own.
 * Open first cancels what a running close left behind, sets the starting scales, then queues every
 * step at once, so the order on screen comes from the delays alone. Close queues the closing
 * tweens and hands the caller's callbacks to their ends.
 */
#include "race/UI/PanelAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tween.h"
#include "foundation/AddOns/Extensions.h"

using AddOns::Extensions;

float PanelAnimation::LateDelay() const {
    const size_t count = children ? children->size() : 0;
    // With latePopTime 0, four children and 0.15 s each, the delay is 0.15 x 4 x 3 = 1.8 s; a null
    // child list counts as empty.
    return latePopTime > 0.0f ? latePopTime : sequentialPopupTime * static_cast<float>(count) * 3.0f;
}

float PanelAnimation::Open() const {
    // A reopen while the close still runs: its fade would hide the background at its end
    // and its shrink would put the panel back to scale 0 over the opening one.
    if (background) Tweens::Kill(background);
    if (frame) Tweens::Kill(frame);

    if (panel) panel->SetLocalScale(Vector3::one());
    if (background) background->gameObject()->SetActive(true);
    if (frame) frame->SetLocalScale(Vector3::zero());

    if (background) Tweens::Fade(background, bgFade, openTime).SetDelay(openDelay + sequentialPopupDelay);
    Extensions::PopUp(frame, popScaleFact, openTime, openDelay, false, true);
    // With the default times child 0 starts at 0.5 s, as the frame's pop ends, and child 2 at 0.7
    // s.
    if (children)
        for (size_t i = 0; i < children->size(); ++i)
            Extensions::PopUp((*children)[i].Get(), popScaleFact, sequentialPopupTime,
                              openTime + openDelay + sequentialPopupDelay * static_cast<float>(i), false, true);
    const float lateDelay = LateDelay();
    if (late) Extensions::PopUp(late, popScaleFact, sequentialPopupTime, lateDelay + openDelay, false, true);
    return lateDelay;
}

void PanelAnimation::Close(std::function<void()> onFaded, std::function<void()> onShrunk) const {
    if (background) Tweens::Fade(background, 0.0f, closeTime).OnComplete(std::move(onFaded));
    if (frame)
        Tweens::Scale(frame, 0.0f, closeTime).SetDelay(0.2f).OnComplete(std::move(onShrunk));
    else if (onShrunk)
        Tweens::Value(0.0f, 1.0f, 0.2f + closeTime, [](float) {}).SetTarget(panel).OnComplete(std::move(onShrunk));
}
