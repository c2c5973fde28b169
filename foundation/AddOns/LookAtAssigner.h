#pragma once
// Points its object's look-at constraint at the main camera a moment after creation (a
// random 0.1 to 0.5 s, so that many of them do not all start in one frame), then goes.

#include "engine/core/Component.h"

class LookAtAssigner : public Behaviour {
public:
    LookAtAssigner();

    void Assign();

protected:
    void Awake() override;
};
