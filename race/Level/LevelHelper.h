#pragma once
// The parent of the built sections: the track's start (where the racers stand on the
// first section) and its finish (the finish line on the last one).

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class LevelHelper : public Behaviour {
public:
    Ref<Transform> startPoint;
    Ref<Transform> finishPoint;

    // From the first and the last child section; a missing point stays null (logged).
    void SetStartandFinishPoints();

private:
    bool _missingLogged = false;
};
