/*
 * Pushes one view's settings into its orbit camera. Initiate applies the settings first and then
 * sets the follow target; UpdateOrbitCamera can also run on its own after a setting changes, and
 * it leaves the target as it is.
 */
#include "park/Camera/OrbitViewHolder.h"

#include "engine/core/Transform.h"

void OrbitViewHolder::Initiate(Transform* target) {
    UpdateOrbitCamera();
    AssignFollowLookAt(target);
}

void OrbitViewHolder::UpdateOrbitCamera() {
    // The derived radii, and for AllSame the straight curve, are written back into the settings,
    // so values set by hand for them are lost. A middle radius of 30 gives 10 at the top and
    // bottom under AutoAdjust, and 30 under AllSame.
    switch (radiusAdjustmentType) {
        case RigRadiusAdjustType::AllSame:
            heightCurveType = HeightCurveType::Straight;
            topRotateAroundRadius = bottomRotateAroundRadius = rotateAroundRadius;
            break;
        case RigRadiusAdjustType::AutoAdjust:
            topRotateAroundRadius = bottomRotateAroundRadius = rotateAroundRadius / 3.0f;
            break;
        case RigRadiusAdjustType::None:
            break;
    }
    FreeLookCamera* camera = orbitCamera.Get();
    if (!camera) return;
    camera->splineCurvature = heightCurveType == HeightCurveType::Curved ? 1.0f : 0.0f;
    // A fixed angle: the player cannot turn the view.
    const float heading = 360.0f - static_cast<float>(rotateAroundAngle);
    camera->xAxis = {heading, heading, heading};
    auto& top = camera->orbits[FreeLookCamera::Top];
    auto& middle = camera->orbits[FreeLookCamera::Middle];
    auto& bottom = camera->orbits[FreeLookCamera::Bottom];
    middle.height = (top.height - bottom.height) * cameraHeight * 0.01f;
    top.radius = topRotateAroundRadius;
    middle.radius = rotateAroundRadius;
    bottom.radius = bottomRotateAroundRadius;
    camera->fieldOfView = fov;
    camera->GetComposer(FreeLookCamera::Middle).trackedObjectOffset = lookAtOffset;
}

void OrbitViewHolder::AssignFollowLookAt(Transform* target) {
    if (FreeLookCamera* camera = orbitCamera.Get()) {
        camera->follow = target;
        camera->lookAt = target;
    }
}

// Leaves orbitCamera, cameraViewType and isLive alone, so the holder keeps its own camera and
// role. The camera takes the copied values at the next UpdateOrbitCamera.
void OrbitViewHolder::CopySettingsFrom(const OrbitViewHolder& other) {
    rotateAroundAngle = other.rotateAroundAngle;
    rotateAroundRadius = other.rotateAroundRadius;
    radiusAdjustmentType = other.radiusAdjustmentType;
    heightCurveType = other.heightCurveType;
    topRotateAroundRadius = other.topRotateAroundRadius;
    bottomRotateAroundRadius = other.bottomRotateAroundRadius;
    cameraHeight = other.cameraHeight;
    fov = other.fov;
    lookAtOffset = other.lookAtOffset;
}
