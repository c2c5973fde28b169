/*
 * Builds the park's camera objects under one root and then fills in the manager's settings. Build
 * creates the main camera, the control point and eight orbit cameras, adds the manager to the root
 * after them, and writes each view's angle, distance and field of view into the manager's holders
 * through Orbit. The orbit cameras start out alike; what sets the views apart is held by the
 * manager.
 */
#include "content/park/ParkCameraRig.h"

#include <memory>

#include "engine/Engine.h"
#include "park/Camera/CameraManager.h"

namespace ParkCameraRig {

namespace {
// Radius adjustment and height curve are the same for every view, so they are fixed here and
// callers pass just what differs.
void Orbit(OrbitViewHolder& h, int angle, float radius, float height, float fov, Vector3 lookAtOffset) {
    h.rotateAroundAngle = angle;
    h.rotateAroundRadius = radius;
    h.radiusAdjustmentType = RigRadiusAdjustType::AutoAdjust;
    h.heightCurveType = HeightCurveType::Curved;
    h.cameraHeight = height;
    h.fov = fov;
    h.lookAtOffset = lookAtOffset;
}

void OrbitCamera(Transform* parent, const char* name) {
    GameObject* go = GameObject::Create(name, parent);
    auto* camera = go->AddComponent<FreeLookCamera>();
    // The ring heights stay as authored; the manager sets the radii and the middle height.
    camera->orbits = {{{26.0f, 6.0f}, {14.0f, 18.0f}, {2.0f, 6.0f}}};
    // The noise is there with zero strength, so the camera holds still until something raises the
    // gain.
    camera->AddNoise(FreeLookCamera::Middle)->amplitudeGain = 0.0f;
}
}  // namespace

CameraManager* Build(Transform* player) {
    // Stays open until Build returns, so the manager already has its player, blends and views when
    // the scope closes.
    BuildScope scope;
    GameObject* root = GameObject::Create("CameraManager");
    GameObject* main = GameObject::Create("Main Camera", root->transform());
    main->AddComponent<Camera>()->fieldOfView = 40.0f;
    main->transform()->SetPosition({0, 14, -18});
    main->AddComponent<CameraBrain>();
    GameObject::Create("CameraControlPoint", root->transform());
    for (const char* name : {"Forward_Camera", "Right_Camera", "Left_Camera", "ForwardFocus_Camera",
                             "RightFocus_Camera", "LeftFocus_Camera", "Transition_Camera-1", "Transition_Camera-2"})
        OrbitCamera(root->transform(), name);

    auto* manager = root->AddComponent<CameraManager>();
    manager->player = player;
    manager->camSideRotationBlend = {CameraBlendDefinition::Style::EaseInOut, 1.0f, {}};
    manager->camFocusTransitionBlend = {CameraBlendDefinition::Style::EaseInOut, 0.8f, {}};
    manager->transitionCamProperty.transitionEase = CameraBlendDefinition::Style::EaseInOut;
    manager->transitionCamProperty.transitionTimeType = TransitionTimeType::DistanceBasedTime;
    manager->transitionCamProperty.distanceUnitTime = 0.04f;
    manager->transitionCamProperty.constantTime = 1.0f;
    manager->transitionCamProperty.stayTime = 1.5f;
    // Behind the character, and a quarter turn to each side; the focus views come closer.
    Orbit(manager->forwardCam, 0, 18.0f, 50.0f, 40.0f, {0, 1, 0});
    Orbit(manager->rightCam, 300, 18.0f, 50.0f, 40.0f, {0, 1, 0});
    Orbit(manager->leftCam, 60, 18.0f, 50.0f, 40.0f, {0, 1, 0});
    // A focus view keeps the angle of its side (0, 300 or 60), so moving in from the wide view
    // changes distance, height and field of view but not the side.
    Orbit(manager->forwardFocusCam, 0, 14.0f, 45.0f, 38.0f, {0, 1, 0});
    Orbit(manager->rightFocusCam, 300, 14.0f, 45.0f, 38.0f, {0, 1, 0});
    Orbit(manager->leftFocusCam, 60, 14.0f, 45.0f, 38.0f, {0, 1, 0});
    Orbit(manager->transitionCam, 0, 16.0f, 55.0f, 40.0f, {});
    manager->cameraShakeProperty.noiseSettings = std::make_shared<NoiseSettings>();
    manager->cameraShakeProperty.amplitude = 1.0f;
    manager->cameraShakeProperty.frequency = 1.0f;
    manager->cameraShakeProperty.time = 0.5f;
    return manager;
}

}  // namespace ParkCameraRig
