#pragma once
// A smooth path through control points given in the object's local space: a
// Catmull-Rom curve through every point (or straight lines between them), open or
// closed. Positions along it are a percent of its length in world space (0 the first
// point, 1 the last, or the first again when closed), so equal steps of percent are
// equal distances. Triggers at percents tell followers' scripts when they pass.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector3.h"

class SplineFollower;

class Spline : public Component {
public:
    enum class Type { CatmullRom, Linear };

    // Fires when a follower passes its percent in one of the directions it listens to;
    // a follower that stops exactly on it has passed it.
    struct Trigger {
        enum class Direction { Forward, Backward, Both };
        float percent = 0.0f;
        Direction direction = Direction::Both;
        Event<SplineFollower*> onCross;
    };

    const std::vector<Vector3>& points() const { return _points; }
    void SetPoints(std::vector<Vector3> localPoints);
    bool closed() const { return _closed; }
    void SetClosed(bool value);
    Type type() const { return _type; }
    void SetType(Type value);

    // World length; 0 with fewer than two points.
    float length() const;
    // World position at a percent (clamped to 0..1); the object's position with no points.
    Vector3 EvaluatePosition(float percent) const;
    // World direction of travel at a percent, unit length (zero on a spline of no length).
    Vector3 EvaluateDirection(float percent) const;
    // The percent of the point on the spline nearest to a world position.
    float Project(Vector3 worldPosition) const;

    // Kept by the spline: the reference stays valid while the spline lives.
    Trigger& AddTrigger(float percent, Trigger::Direction direction = Trigger::Direction::Both);
    int triggerCount() const { return static_cast<int>(_triggers.size()); }
    Trigger& GetTrigger(int index) { return *_triggers[static_cast<size_t>(index)]; }

private:
    friend class SplineFollower;
    int SegmentCount() const;
    Vector3 LocalPoint(int segment, float t) const;
    // The arc-length table, rebuilt when the points or the object's placement change.
    void Refresh() const;
    // Segment and parameter at a world distance along the spline.
    void Locate(float distance, int& segment, float& t) const;

    std::vector<Vector3> _points;
    bool _closed = false;
    Type _type = Type::CatmullRom;
    std::vector<std::unique_ptr<Trigger>> _triggers;

    mutable bool _dirty = true;
    mutable Matrix4x4 _tableMatrix;
    mutable std::vector<float> _lengths;  // cumulative, at every sample
};
