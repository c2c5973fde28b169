#pragma once
// A perspective camera looking along its +z. Screen points are in pixels from the
// bottom-left corner; viewport points in 0..1; both carry as z the distance in front of
// the camera (negative behind it).

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class Camera : public Behaviour {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // Width over height of the screen.
    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;

    // The first enabled camera tagged "MainCamera", in the order cameras were enabled.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

protected:
    void OnEnable() override;
    void OnDisable() override;
};
