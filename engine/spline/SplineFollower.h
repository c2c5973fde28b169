#pragma once
// Moves its object along a spline at followSpeed units per second in each frame's
// update: forwards when the speed is positive, backwards when negative. At an end the
// wrap mode decides: Default stops there, Loop goes on from the other end, PingPong
// turns back (the speed changes sign). The object takes the spline's position and, with
// applyRotation, faces its direction of travel. Triggers it passes fire in the order it
// passes them.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/spline/Spline.h"

class SplineFollower : public Behaviour {
public:
    enum class Wrap { Default, Loop, PingPong };

    Ref<Spline> spline;
    float followSpeed = 1.0f;
    Wrap wrapMode = Wrap::Default;
    bool follow = true;
    bool applyRotation = true;

    // Where it is along the spline, as a percent of the length and in world units.
    float percent() const;
    float distance() const { return _distance; }
    // Puts the object there at once (no triggers fire).
    void SetPercent(float value);
    void SetDistance(float value);

protected:
    void Start() override;
    void Update() override;

private:
    void Apply(float travelSign);
    void Cross(float from, float to);

    float _distance = 0.0f;
};
