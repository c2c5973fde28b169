#pragma once
// The pop-up panels' animation, shared by the simple panels and the level end's two panels:
// opening, the panel at full scale fades its dark background in, pops its frame in, then
// its children one after another and an optional late object last; closing, the
// background fades out while the frame shrinks away.

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

struct PanelAnimation {
    float openTime = 0.5f;
    float closeTime = 0.5f;
    float bgFade = 0.3f;
    float popScaleFact = 1.2f;
    float sequentialPopupTime = 0.15f;
    float sequentialPopupDelay = 0.1f;
    float latePopTime = 2.0f;
    float openDelay = 0.0f;
    Image* background = nullptr;
    RectTransform* frame = nullptr;
    RectTransform* panel = nullptr;
    const std::vector<Ref<RectTransform>>* children = nullptr;
    RectTransform* late = nullptr;  // null: no late object

    // The late object's delay: latePopTime, or 3 x child count x sequentialPopupTime when
    // that is 0 or less.
    float LateDelay() const;
    // Returns the late delay (it is also when the close buttons of a panel may come).
    float Open() const;
    // The fade ends in onFaded, the shrink (0.2 s later) in onShrunk; without a frame
    // onShrunk still comes when the shrink would have ended.
    void Close(std::function<void()> onFaded, std::function<void()> onShrunk) const;
};
