#include "engine/spline/SplineFollower.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/time/Time.h"

float SplineFollower::percent() const {
    Spline* s = spline.Get();
    float L = s ? s->length() : 0.0f;
    return L > 0.0f ? _distance / L : 0.0f;
}

void SplineFollower::SetPercent(float value) {
    Spline* s = spline.Get();
    SetDistance(Mathf::Clamp01(value) * (s ? s->length() : 0.0f));
}

void SplineFollower::SetDistance(float value) {
    Spline* s = spline.Get();
    _distance = Mathf::Clamp(value, 0.0f, s ? s->length() : 0.0f);
    Apply(followSpeed < 0.0f ? -1.0f : 1.0f);
}

void SplineFollower::Start() {
    Apply(followSpeed < 0.0f ? -1.0f : 1.0f);
}

void SplineFollower::Update() {
    Spline* s = spline.Get();
    if (!follow || !s) return;
    const float L = s->length();
    float step = followSpeed * Time::deltaTime();
    if (L <= 0.0f || step == 0.0f) return;

    float d = _distance;
    float left = std::fabs(step);
    float dir = step > 0.0f ? 1.0f : -1.0f;
    // Whole laps of a spline far shorter than the step are skipped (their triggers with
    // them): a back-and-forth is twice the length, and a loop goes evenly into it.
    if (wrapMode != Wrap::Default && left > 2.0f * L) left = std::fmod(left, 2.0f * L);
    // Walk the step in pieces that end at the spline's ends.
    while (left > 0.0f) {
        float toEnd = dir > 0.0f ? L - d : d;
        if (left < toEnd || wrapMode == Wrap::Default) {
            float moved = std::min(left, toEnd);
            float next = d + dir * moved;
            Cross(d, next);
            d = next;
            break;
        }
        float end = dir > 0.0f ? L : 0.0f;
        Cross(d, end);
        left -= toEnd;
        if (wrapMode == Wrap::Loop) {
            d = dir > 0.0f ? 0.0f : L;
        } else {
            d = end;
            dir = -dir;
            followSpeed = -followSpeed;
        }
    }
    _distance = d;
    Apply(dir);
}

void SplineFollower::Cross(float from, float to) {
    Spline* s = spline.Get();
    const float L = s->length();
    if (from == to || L <= 0.0f) return;
    const bool forward = to > from;
    const auto skipped = forward ? Spline::Trigger::Direction::Backward : Spline::Trigger::Direction::Forward;
    const int n = s->triggerCount();
    // In the order they are passed, ties in the order they were added; one where the
    // piece starts was passed before it.
    float lastAt = from;
    int lastIndex = n;
    for (;;) {
        int next = -1;
        float nextAt = 0.0f;
        for (int i = 0; i < n; ++i) {
            Spline::Trigger& t = s->GetTrigger(i);
            if (t.direction == skipped) continue;
            float at = t.percent * L;
            bool ahead = forward ? (at > lastAt || (at == lastAt && i > lastIndex))
                                 : (at < lastAt || (at == lastAt && i > lastIndex));
            bool reached = forward ? at <= to : at >= to;
            if (!ahead || !reached) continue;
            bool sooner = next < 0 || (forward ? at < nextAt : at > nextAt);
            if (sooner) {
                next = i;
                nextAt = at;
            }
        }
        if (next < 0) return;
        lastAt = nextAt;
        lastIndex = next;
        s->GetTrigger(next).onCross.Invoke(this);
        // A handler may have taken the spline away.
        if (spline.Get() != s) return;
    }
}

void SplineFollower::Apply(float travelSign) {
    Spline* s = spline.Get();
    if (!s) return;
    float p = percent();
    transform()->SetPosition(s->EvaluatePosition(p));
    if (!applyRotation) return;
    Vector3 dir = s->EvaluateDirection(p) * travelSign;
    if (dir.sqrMagnitude() > 0.0f) transform()->SetRotation(Quaternion::LookRotation(dir));
}
