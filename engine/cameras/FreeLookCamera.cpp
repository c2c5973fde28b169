#include "engine/cameras/FreeLookCamera.h"

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

CameraNoise* FreeLookCamera::AddNoise(Ring ring) {
    if (!_noise[ring]) _noise[ring] = std::make_unique<CameraNoise>();
    return _noise[ring].get();
}

// The offset from the target at vertical axis y, before the heading: back by the radius,
// up by the height, along a path that is straight between rings or bent through them.
Vector3 FreeLookCamera::OffsetOnPath(float y) const {
    auto point = [&](Ring r) { return Vector3{0.0f, orbits[r].height, -orbits[r].radius}; };
    const Vector3 top = point(Top), middle = point(Middle), bottom = point(Bottom);
    y = Mathf::Clamp01(y);
    const bool lower = y <= 0.5f;
    const float s = lower ? y * 2.0f : (y - 0.5f) * 2.0f;
    const Vector3 a = lower ? bottom : middle;
    const Vector3 b = lower ? middle : top;
    const Vector3 straight = Vector3::LerpUnclamped(a, b, s);
    // Hermite through the three rings, with the middle ring's tangent along top - bottom.
    const Vector3 ta = lower ? (middle - bottom) : (top - bottom) * 0.5f;
    const Vector3 tb = lower ? (top - bottom) * 0.5f : (top - middle);
    const float s2 = s * s, s3 = s2 * s;
    const Vector3 curved = a * (2 * s3 - 3 * s2 + 1) + ta * (s3 - 2 * s2 + s) + b * (-2 * s3 + 3 * s2) + tb * (s3 - s2);
    return Vector3::LerpUnclamped(straight, curved, Mathf::Clamp01(splineCurvature));
}

CameraState FreeLookCamera::Compute(float deltaTime) {
    _time += deltaTime;
    CameraState s;
    s.fieldOfView = fieldOfView;
    const float heading = Mathf::Clamp(xAxis.value, xAxis.minValue, xAxis.maxValue);
    const Transform* target = follow.Get();
    const Vector3 base = target ? target->position() : transform()->position();
    s.position = base + Quaternion::Euler(0.0f, heading, 0.0f) * OffsetOnPath(yAxisValue);
    // The ring the camera is nearest to aims it and shakes it.
    const Ring ring = yAxisValue > 0.75f ? Top : (yAxisValue < 0.25f ? Bottom : Middle);
    s.rotation = Aim(s.position, _composers[ring].trackedObjectOffset);
    if (CameraNoise* noise = _noise[ring].get()) {
        Vector3 offset;
        Quaternion turn;
        noise->Sample(_time, offset, turn);
        s.position = s.position + s.rotation * offset;
        s.rotation = s.rotation * turn;
    }
    return s;
}
