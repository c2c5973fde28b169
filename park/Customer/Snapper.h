#pragma once
// The last bit of a customer's walk: the figure glides from where the follow task stopped
// it onto its target point over snapDuration seconds, keeping its own height, with the
// path agent off meanwhile.

#include "engine/ai/SharedVariable.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

class NavMeshAgent;
class Transform;

struct Snapper {
    SharedFloat snapDuration{0.3f};
    Ref<Transform> mover;
    bool isSnapping = false;
    bool snapped = false;
    Ref<NavMeshAgent> aiPath;
    Vector3 _initialPosition;
    Ref<Transform> _snapPoint;
    float snapTimerT = 0.0f;
    float _initialTimer = 0.0f;

    void Reset();
    void SetSnap(Transform* point);
    void DoSnap();
};
