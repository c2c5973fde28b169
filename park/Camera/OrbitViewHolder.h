#pragma once
// The designer's settings of one park view, applied to its three-ring orbit camera.

#include "engine/cameras/FreeLookCamera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "park/Camera/CameraViewType.h"

class Transform;

struct OrbitViewHolder {
    Ref<FreeLookCamera> orbitCamera;
    CameraViewType cameraViewType = CameraViewType::Forward;  // set by the manager
    bool isLive = false;
    int rotateAroundAngle = 0;         // degrees around the target (0..360)
    float rotateAroundRadius = 20.0f;  // the middle ring (5..150)
    RigRadiusAdjustType radiusAdjustmentType = RigRadiusAdjustType::AutoAdjust;
    HeightCurveType heightCurveType = HeightCurveType::Curved;
    float topRotateAroundRadius = 5.0f;
    float bottomRotateAroundRadius = 5.0f;
    float cameraHeight = 50.0f;  // middle ring height, percent of bottom-to-top (0..120)
    float fov = 40.0f;
    Vector3 lookAtOffset;

    // Applies the settings, then follows and looks at target.
    void Initiate(Transform* target);
    void UpdateOrbitCamera();
    void AssignFollowLookAt(Transform* target);
    // Copies every setting from rotateAroundAngle through lookAtOffset.
    void CopySettingsFrom(const OrbitViewHolder& other);
};
