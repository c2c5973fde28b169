#pragma once
// One request of the camera focus queue.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"

class Transform;

struct FocusObject {
    Ref<Transform> target;
    Callback<> onFocusReached;
    bool stay = false;            // stays on the target until told otherwise
    float customStayTime = 0.0f;  // 0: the transition property's stay time

    bool operator==(const FocusObject& o) const {
        return target == o.target && onFocusReached == o.onFocusReached && stay == o.stay &&
               customStayTime == o.customStayTime;
    }
};
