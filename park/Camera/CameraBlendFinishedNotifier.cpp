/*
 * Uses the component's enabled state as its waiting flag: OnCameraLive switches Update on, and
 * Update polls the brain each frame until no blend runs, then switches itself off again.
 */
#include "park/Camera/CameraBlendFinishedNotifier.h"

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"

namespace AddOns {

void CameraBlendFinishedNotifier::Start() {
    vcamBase = GetComponent<VirtualCameraBase>();
    if (VirtualCameraBase* camera = vcamBase.Get()) {
        // Removing first keeps a single registration if the handler was already there.
        camera->onCameraLive.Remove(this, &CameraBlendFinishedNotifier::OnCameraLive);
        camera->onCameraLive.Add(this, &CameraBlendFinishedNotifier::OnCameraLive);
    }
    SetEnabled(false);
}

void CameraBlendFinishedNotifier::OnCameraLive(VirtualCameraBase*, VirtualCameraBase*) {
    SetEnabled(true);
}

void CameraBlendFinishedNotifier::Update() {
    VirtualCameraBase* camera = vcamBase.Get();
    CameraBrain* brain = CameraBrain::BrainShowing(camera);
    if (brain && brain->IsBlending()) return;
    // If the brain has moved on to another camera, the wait ends without a report.
    if (brain && brain->ActiveVirtualCamera() == camera) OnBlendFinished.Invoke(camera);
    SetEnabled(false);
}

}  // namespace AddOns
