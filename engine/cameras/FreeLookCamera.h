#pragma once
// The three-ring orbit camera: rings at three heights (top, middle, bottom) around its
// follow target, each with a radius; the camera sits on the path through the rings at a
// height given by its vertical axis (0 bottom, 0.5 middle, 1 top) and at the heading of
// its horizontal axis (degrees about the vertical, clamped to the axis's range). The path
// bends through the rings by the spline curvature (0 straight). Each ring aims at the
// look-at target with an offset of its own and may carry a shake.

#include <array>
#include <memory>

#include "engine/cameras/CameraNoise.h"
#include "engine/cameras/VirtualCameraBase.h"

class FreeLookCamera : public VirtualCameraBase {
public:
    enum Ring { Top = 0, Middle = 1, Bottom = 2 };

    struct Orbit {
        float height = 0.0f;
        float radius = 1.0f;
    };
    struct Axis {
        float value = 0.0f;
        float minValue = -180.0f;
        float maxValue = 180.0f;
    };
    // The aim of one ring.
    struct Composer {
        Vector3 trackedObjectOffset;
    };

    std::array<Orbit, 3> orbits{{{4.5f, 1.75f}, {2.5f, 3.0f}, {0.4f, 1.3f}}};
    float splineCurvature = 0.2f;
    Axis xAxis;
    float yAxisValue = 0.5f;

    Composer& GetComposer(Ring ring) { return _composers[ring]; }
    // The ring's shake, or null when it has none.
    CameraNoise* GetNoise(Ring ring) { return _noise[ring].get(); }
    CameraNoise* AddNoise(Ring ring);

protected:
    CameraState Compute(float deltaTime) override;

private:
    Vector3 OffsetOnPath(float y) const;

    std::array<Composer, 3> _composers{};
    std::array<std::unique_ptr<CameraNoise>, 3> _noise{};
    float _time = 0.0f;
};
