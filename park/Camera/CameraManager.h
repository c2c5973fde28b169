#pragma once
// The park's camera rig: eight three-ring orbit cameras under the manager (six views of
// the character and two that fly to points of interest), of which the live one holds the
// higher priority. A control point on the character is what the views follow. Walking
// through a switch zone changes the view; focus requests queue up: each blocks the
// character, flies a transition camera to its target, stays a while and goes on to the
// next request or back to the character.
//
// The transition cameras report their finished blends through notifiers the manager adds
// itself, and a focus whose report never comes ends after a time-out, so the character is
// never left blocked. A view switch asked for during a focus waits for the return to the
// character.

#include <vector>

#include "engine/cameras/CameraBlendDefinition.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "park/Camera/CameraViewType.h"
#include "park/Camera/FocusObject.h"
#include "park/Camera/OrbitViewHolder.h"
#include "park/Camera/TransitionProperty.h"

class Camera;
class CameraBrain;
class CameraNoise;

class CameraManager : public Behaviour {
public:
    static Ref<CameraManager> instance;

    // [settings]
    Ref<Transform> player;
    CameraBlendDefinition camSideRotationBlend;
    CameraBlendDefinition camFocusTransitionBlend;
    TransitionProperty transitionCamProperty;
    OrbitViewHolder forwardCam, rightCam, leftCam, forwardFocusCam, rightFocusCam, leftFocusCam, transitionCam;
    CameraShakeProperty cameraShakeProperty;

    // [statics, acting on instance]
    static Camera* MainCamera();
    static CameraViewType CurrentCameraType();
    static CameraBrain* BrainCamera();
    static void SwitchToCamera(CameraViewType cameraViewType);
    static void SwitchToCamera(CameraViewType cameraViewType, Callback<> onSwitchingComplete);
    static void SwitchToCamera(CameraViewType cameraViewType, Transform* newTarget);
    static void SwitchToCamera(CameraViewType cameraViewType, Transform* newTarget, Callback<> onSwitchingComplete);
    static void FocusOnPlayer();
    static void CheckForNextTransitions();
    static void ShakeCamera(float duration = 0.0f, float amplitude = 0.0f, float frequency = 0.0f);

    // Queues a focus on the target (an equal request already queued is not queued again);
    // while the park's splash shows, only calls onReached.
    void AddToFocus(Transform* targetToFocus, bool stayOnFocus, float customStayTime, Callback<> onReached);
    // The transition camera has reached its target.
    void OnTransitionCompletion();
    // A view camera has reached its view.
    void OnDimensionalCamReached();
    // Raises ArgumentOutOfRangeException for "cameraViewType" on Transition or an unknown value.
    void Switch_To_Camera(CameraViewType cameraViewType, Callback<> onCamReached, Transform* newTarget);
    void Shake_Camera(float duration, float frequency, float amplitude);

    // [state, for the park and the tests]
    int queuedFocusCount() const { return static_cast<int>(_focusObjects.size()); }
    bool isTransiting() const { return _isTransiting; }
    bool focusRunning() const { return _focusRunning; }
    bool isShaking() const { return _isShaking; }
    Transform* controlPoint() const { return cameraControllerPoint.Get(); }
    const OrbitViewHolder& transitionCam2() const { return _transitionCam2; }
    const OrbitViewHolder* LiveHolder() const;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    std::vector<OrbitViewHolder*> Holders();
    OrbitViewHolder& ViewHolder(CameraViewType type);
    void MakeLive(OrbitViewHolder& holder);
    CameraBlendDefinition BlendTowards(OrbitViewHolder& holder);
    void WireNotifiers();
    void BeginTransition();
    void CheckForNextTransition();
    void Focus_onPlayer();
    void ShakeStep(float dt);

    Ref<Camera> mainCamera;
    Ref<CameraBrain> _brainMainCam;
    Ref<Transform> cameraControllerPoint;
    OrbitViewHolder _transitionCam2;

    bool _canFollowPlayer = false;
    bool _followPlayer = true;
    bool _isTransiting = false;
    // From the start of a focus until the camera is back on the character.
    bool _focusRunning = false;
    float _transitionTimeLeft = 0.0f;
    bool _isShaking = false;
    CameraViewType _currentCameraViewType = CameraViewType::Forward;
    CameraBlendDefinition _returnWithBlend;
    Ref<FreeLookCamera> _cameraShaker;  // its middle ring's shake is driven
    float _shakeTimerT = 0.0f;
    float _shakeTime = 0.0f;
    float _shakeFrequency = 0.0f;
    float _shakeAmplitude = 0.0f;
    unsigned char _frameSkipper = 0;
    Callback<> _onDimensionalCamReached;
    FocusObject _currentFocusObject;
    std::vector<FocusObject> _focusObjects;
    // A view switch asked for during a focus: its target, applied on the return.
    bool _hasDeferredSwitch = false;
    Ref<Transform> _deferredTarget;
};
