/*
 * Moves a figure onto a point in three steps: SetSnap records the start, repeated DoSnap calls
 * interpolate by the clock, and Reset clears the state and gives control back to the path agent.
 */
#include "park/Customer/Snapper.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"

void Snapper::Reset() {
    isSnapping = false;
    snapped = false;
    snapTimerT = 0.0f;
    if (NavMeshAgent* agent = aiPath.Get(); agent && !agent->enabled()) agent->SetEnabled(true);
}

void Snapper::SetSnap(Transform* point) {
    Transform* m = mover.Get();
    if (!point || !m) return;
    _snapPoint = point;
    _initialPosition = m->position();
    isSnapping = true;
    _initialTimer = Time::time();
}

void Snapper::DoSnap() {
    Transform* m = mover.Get();
    const Transform* point = _snapPoint.Get();
    if (!m || !point) {
        snapped = true;
        return;
    }
    if (NavMeshAgent* agent = aiPath.Get(); agent && agent->enabled()) agent->SetEnabled(false);
    const float d = snapDuration.value();
    const Vector3 p = point->position();
    const Vector3 start = _initialPosition;
    const float now = Time::time();
    if (now < _initialTimer + d) {
        const float t = d > 0.0f ? Mathf::Clamp01((now - _initialTimer) / d) : 0.0f;
        snapTimerT = t;
        // Halfway through 0.3 seconds t is 0.5, so a glide in x from 2 to 4 stands at 3.
        m->SetPosition({start.x + t * (p.x - start.x), start.y, start.z + t * (p.z - start.z)});
        // The turn starts from the current rotation, not a stored one, so it closes in faster than
        // the position does.
        m->SetRotation(Quaternion::Slerp(m->rotation(), point->rotation(), t));
    } else {
        // Sets the exact end, since the last interpolated frame falls short of it.
        m->SetPosition({p.x, start.y, p.z});
        m->SetRotation(point->rotation());
        snapped = true;
    }
}
