/*
 * Creates the tagged main camera, copies the settings onto its follow controller and hangs the
 * victory effect under it. The returned controller also holds the effect, so a caller can reach
 * both through it.
 */
#include "content/race/CameraRig.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "race/Camera/CameraController.h"

namespace CameraRig {

CameraController* Build(const Settings& settings) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    // Where the camera stands until its first frame puts it at the start view.
    cam->transform()->SetPosition({0.0f, 8.0f, -10.0f});
    cam->transform()->SetEulerAngles({20.0f, 0.0f, 0.0f});
    cam->AddComponent<Camera>()->fieldOfView = settings.fieldOfView;

    auto* c = cam->AddComponent<CameraController>();
    c->startDistance = settings.startDistance;
    c->startHorizontalAngle = settings.startHorizontalAngle;
    c->startVerticleAngle = settings.startVerticleAngle;
    c->minDistanceToTarget = settings.minDistanceToTarget;
    c->maxDistanceToTarget = settings.maxDistanceToTarget;
    c->HorizontalMinAngle = settings.HorizontalMinAngle;
    c->HorizontalMaxAngle = settings.HorizontalMaxAngle;
    c->MinSpeedAngle = settings.MinSpeedAngle;
    c->MaxSpeedAngle = settings.MaxSpeedAngle;
    c->rotationSpeed = settings.rotationSpeed;
    c->constantOffset = settings.constantOffset;
    c->posOffset = settings.posOffset;
    c->zMinMax = settings.zMinMax;
    // The forward offset starts at the x end of its range: 0 with the default settings, where the
    // other end is -3.
    c->diffZ = settings.zMinMax.x;
    c->constantChangeSpeed = settings.constantChangeSpeed;
    c->shakeIntensity = settings.shakeIntensity;

    // As a child of the camera, 6 units along its local z axis, the effect moves and turns with
    // the view.
    GameObject* victory = GameObject::Create("VictoryParticle", cam->transform());
    victory->transform()->SetLocalPosition({0.0f, 0.0f, 6.0f});
    victory->AddComponent<ParticleSystem>()->playOnAwake = true;
    // The object waits inactive; with playOnAwake set, activating it is enough to start the
    // particles.
    victory->SetActive(false);
    c->victoryParticle = victory;
    return c;
}

}  // namespace CameraRig
