/*
 * Evaluates a curve by distance rather than by raw parameter. Refresh samples it in world space
 * into a table of cumulative lengths, Locate turns a distance into a segment and parameter through
 * that table, and the evaluators pass these to LocalPoint and transform the result. The setters
 * only mark the table dirty, so it is rebuilt at the next query.
 */
#include "engine/spline/Spline.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"

namespace {
// Samples per segment of the arc-length table: a segment's length is within a fraction
// of a percent of the true one for the gentle bends of a park's paths.
constexpr int kSamples = 16;

// t = 0 gives p1 and t = 1 gives p2. The outer points only shape the tangents: (p2 - p0) / 2 at
// the start and (p3 - p1) / 2 at the end, so neighbouring segments join smoothly.
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float t2 = t * t, t3 = t2 * t;
    return (p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
           0.5f;
}
}  // namespace

void Spline::SetPoints(std::vector<Vector3> localPoints) {
    _points = std::move(localPoints);
    _dirty = true;
}

void Spline::SetClosed(bool value) {
    _closed = value;
    _dirty = true;
}

void Spline::SetType(Type value) {
    _type = value;
    _dirty = true;
}

int Spline::SegmentCount() const {
    int n = static_cast<int>(_points.size());
    if (n < 2) return 0;
    // A closed spline has an extra segment from the last point back to the first: four points give
    // 4 closed, 3 open.
    return _closed ? n : n - 1;
}

Vector3 Spline::LocalPoint(int segment, float t) const {
    const int n = static_cast<int>(_points.size());
    auto at = [&](int i) -> Vector3 {
        // Adding n handles the negative remainder: with n = 4, index -1 becomes 3 and index 5
        // becomes 1.
        if (_closed) return _points[static_cast<size_t>(((i % n) + n) % n)];
        // The open ends continue in a straight line, so the curve leaves them straight.
        if (i < 0) return _points[0] * 2.0f - _points[1];
        if (i >= n) return _points[static_cast<size_t>(n - 1)] * 2.0f - _points[static_cast<size_t>(n - 2)];
        return _points[static_cast<size_t>(i)];
    };
    Vector3 p1 = at(segment), p2 = at(segment + 1);
    if (_type == Type::Linear) return Vector3::LerpUnclamped(p1, p2, t);
    return CatmullRom(at(segment - 1), p1, p2, at(segment + 2), t);
}

void Spline::Refresh() const {
    Matrix4x4 m = transform()->localToWorldMatrix();
    // The matrix is compared byte by byte, so even a tiny move of the object rebuilds the table.
    if (!_dirty && std::memcmp(&m, &_tableMatrix, sizeof m) == 0) return;
    _dirty = false;
    _tableMatrix = m;
    const int segments = SegmentCount();
    // Entry s * 16 + k is the length up to sample k of segment s, and entry 0 stays 0; three
    // segments make 49 entries.
    _lengths.assign(static_cast<size_t>(segments * kSamples + 1), 0.0f);
    if (segments == 0) return;
    Vector3 prev = m.MultiplyPoint3x4(LocalPoint(0, 0.0f));
    float total = 0.0f;
    for (int s = 0; s < segments; ++s)
        for (int k = 1; k <= kSamples; ++k) {
            Vector3 p = m.MultiplyPoint3x4(LocalPoint(s, static_cast<float>(k) / kSamples));
            total += Vector3::Distance(prev, p);
            prev = p;
            _lengths[static_cast<size_t>(s * kSamples + k)] = total;
        }
}

float Spline::length() const {
    Refresh();
    return _lengths.empty() ? 0.0f : _lengths.back();
}

void Spline::Locate(float distance, int& segment, float& t) const {
    Refresh();
    segment = 0;
    t = 0.0f;
    if (_lengths.size() < 2) return;
    distance = Mathf::Clamp(distance, 0.0f, _lengths.back());
    // The search skips entry 0, so sample is at least 1 and sample - 1 is valid even at distance
    // 0.
    auto it = std::lower_bound(_lengths.begin() + 1, _lengths.end(), distance);
    if (it == _lengths.end()) it = _lengths.end() - 1;
    int sample = static_cast<int>(it - _lengths.begin());  // the sample at or after distance
    float before = _lengths[static_cast<size_t>(sample - 1)], after = *it;
    float within = after > before ? (distance - before) / (after - before) : 0.0f;
    float along = (static_cast<float>(sample - 1) + within) / kSamples;
    // At the very end along equals the segment count, and holding the segment to the last one
    // gives t = 1. Elsewhere, sample 20 with within 0.5 gives 19.5 / 16 = 1.21875: segment 1, t
    // 0.21875.
    segment = std::min(static_cast<int>(along), SegmentCount() - 1);
    t = along - static_cast<float>(segment);
}

Vector3 Spline::EvaluatePosition(float percent) const {
    if (SegmentCount() == 0) return _points.empty() ? transform()->position() : transform()->TransformPoint(_points[0]);
    int segment;
    float t;
    Locate(Mathf::Clamp01(percent) * length(), segment, t);
    return _tableMatrix.MultiplyPoint3x4(LocalPoint(segment, t));
}

Vector3 Spline::EvaluateDirection(float percent) const {
    if (SegmentCount() == 0 || length() <= 0.0f) return Vector3::zero();
    // A central difference a hundredth of a metre wide, kept inside the ends.
    float L = length();
    float d = Mathf::Clamp01(percent) * L;
    float h = std::min(0.01f, L * 0.5f);
    // Near an end the window slides inwards instead of shrinking: on a long spline d = 0 gives 0
    // to 0.02. As h is at most half the length, the upper bound cannot fall below 0.
    float a = std::clamp(d - h, 0.0f, L - 2.0f * h), b = a + 2.0f * h;
    return (EvaluatePosition(b / L) - EvaluatePosition(a / L)).normalized();
}

float Spline::Project(Vector3 worldPosition) const {
    Refresh();
    if (SegmentCount() == 0 || length() <= 0.0f) return 0.0f;
    // The nearest sample, then the nearest point on the chords either side of it.
    const int samples = static_cast<int>(_lengths.size());
    auto sampleAt = [&](int i) {
        // The last sample has no segment of its own: with three segments, index 48 becomes segment
        // 2 at t = 1.
        int s = std::min(i / kSamples, SegmentCount() - 1);
        return _tableMatrix.MultiplyPoint3x4(LocalPoint(s, static_cast<float>(i - s * kSamples) / kSamples));
    };
    float best = Mathf::Infinity, bestDistance = 0.0f;
    for (int i = 0; i + 1 < samples; ++i) {
        Vector3 a = sampleAt(i), b = sampleAt(i + 1);
        Vector3 ab = b - a;
        float sq = ab.sqrMagnitude();
        // The foot of the perpendicular on the chord, held to its ends; a chord of no length
        // counts as its start.
        float u = sq > 0.0f ? Mathf::Clamp01(Vector3::Dot(worldPosition - a, ab) / sq) : 0.0f;
        float dist = (a + ab * u - worldPosition).sqrMagnitude();
        if (dist < best) {
            best = dist;
            bestDistance = _lengths[static_cast<size_t>(i)] +
                           u * (_lengths[static_cast<size_t>(i + 1)] - _lengths[static_cast<size_t>(i)]);
        }
    }
    return bestDistance / length();
}

Spline::Trigger& Spline::AddTrigger(float percent, Trigger::Direction direction) {
    // Each trigger has its own allocation, so a growing vector moves only the pointers and not the
    // triggers.
    auto t = std::make_unique<Trigger>();
    t->percent = Mathf::Clamp01(percent);
    t->direction = direction;
    _triggers.push_back(std::move(t));
    return *_triggers.back();
}
