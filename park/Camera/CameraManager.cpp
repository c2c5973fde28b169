// [SECTION] creation   references, views, notifiers
// [SECTION] views      live camera, view switches
// [SECTION] focus      the focus queue and the return to the character
// [SECTION] shake

#include "park/Camera/CameraManager.h"

#include <string>

#include "engine/cameras/CameraBrain.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Camera/CameraBlendFinishedNotifier.h"
#include "park/Player/PlayerController.h"
#include "park/UI/HI_UIManager.h"

using AddOns::Debugger;

Ref<CameraManager> CameraManager::instance;

namespace {
// Awake claims instance only while it is empty, so a static reset has to clear it before another
// manager can take over.
StaticReset resetCameraManager([] { CameraManager::instance.Reset(); });

// MakeLive drops every camera to 10 before raising one to 15, so a single camera of the rig stands
// above the rest.
constexpr int kLivePriority = 15;
constexpr int kIdlePriority = 10;
// How long past its blend a focus flight may wait for the blend's report.
constexpr float kTransitionTimeOutMargin = 1.0f;

// A missing child or component is logged and gives null. The holder then has no camera, which is
// why the code using orbitCamera checks it first.
FreeLookCamera* OrbitChild(Transform* parent, const char* name) {
    Transform* t = parent->Find(name);
    FreeLookCamera* camera = t ? t->gameObject()->GetComponent<FreeLookCamera>() : nullptr;
    if (!camera) Debugger::LogError(std::string("CameraManager has no orbit camera on its child ") + name);
    return camera;
}

// Works on a copy, so the configured blend keeps its time: a 1.5 s setting gives a 3 s blend and
// stays 1.5 s itself.
CameraBlendDefinition Doubled(CameraBlendDefinition blend) {
    blend.time *= 2.0f;
    return blend;
}
}  // namespace

// [SECTION] creation

void CameraManager::Awake() {
    // The name must match the one OnTransitionCompletion passes to Invoke, or the wait at a target
    // would not lead on to the next step.
    RegisterInvokable("CheckForNextTransition", [this] { CheckForNextTransition(); });
    mainCamera = GetComponentInChildren<Camera>();
    _brainMainCam = GetComponentInChildren<CameraBrain>();
    cameraControllerPoint = transform()->Find("CameraControlPoint");
    forwardCam.orbitCamera = OrbitChild(transform(), "Forward_Camera");
    rightCam.orbitCamera = OrbitChild(transform(), "Right_Camera");
    leftCam.orbitCamera = OrbitChild(transform(), "Left_Camera");
    forwardFocusCam.orbitCamera = OrbitChild(transform(), "ForwardFocus_Camera");
    rightFocusCam.orbitCamera = OrbitChild(transform(), "RightFocus_Camera");
    leftFocusCam.orbitCamera = OrbitChild(transform(), "LeftFocus_Camera");
    transitionCam.orbitCamera = OrbitChild(transform(), "Transition_Camera-1");
    _transitionCam2.orbitCamera = OrbitChild(transform(), "Transition_Camera-2");
    // The first manager to wake keeps the role; the static methods go on acting on it if another
    // one appears.
    if (!instance) instance = this;

    forwardCam.cameraViewType = CameraViewType::Forward;
    rightCam.cameraViewType = CameraViewType::Right;
    leftCam.cameraViewType = CameraViewType::Left;
    forwardFocusCam.cameraViewType = CameraViewType::ForwardFocus;
    rightFocusCam.cameraViewType = CameraViewType::RightFocus;
    leftFocusCam.cameraViewType = CameraViewType::LeftFocus;
    transitionCam.cameraViewType = CameraViewType::Transition;
    _transitionCam2.cameraViewType = CameraViewType::Transition;

    // The second transition camera is left out here because it must first take over the settings
    // of transitionCam, further down.
    for (OrbitViewHolder* h :
         {&forwardCam, &rightCam, &leftCam, &forwardFocusCam, &rightFocusCam, &leftFocusCam, &transitionCam})
        h->Initiate(cameraControllerPoint.Get());
    MakeLive(forwardCam);

    for (Transform* child : transform()->children())
        child->gameObject()->SetTag("CameraManagement");
    // Comes after the loop, which would otherwise overwrite this tag if the main camera is a
    // direct child.
    if (Camera* c = mainCamera.Get()) c->gameObject()->SetTag("MainCamera");

    _transitionCam2.CopySettingsFrom(transitionCam);
    _transitionCam2.Initiate(cameraControllerPoint.Get());
    // Needs the view types assigned above, since each notifier's handler is chosen by them.
    WireNotifiers();
}

// The queue only advances when a transition camera reports its finished blend: the rig
// connects every camera's report itself rather than trusting the scene to.
void CameraManager::WireNotifiers() {
    for (OrbitViewHolder* h : Holders()) {
        FreeLookCamera* camera = h->orbitCamera.Get();
        if (!camera) continue;
        auto* notifier = camera->GetComponent<AddOns::CameraBlendFinishedNotifier>();
        if (!notifier) notifier = camera->gameObject()->AddComponent<AddOns::CameraBlendFinishedNotifier>();
        // Captured by value when wiring: a later change of the holder's cameraViewType would not
        // change which handler its report reaches.
        const bool transition = h->cameraViewType == CameraViewType::Transition;
        // Removing under the same key makes a repeated wiring replace the handler instead of
        // adding a second one.
        notifier->OnBlendFinished.Remove(this, "rig");
        notifier->OnBlendFinished.Add(this, "rig", [this, transition](VirtualCameraBase*) {
            if (transition)
                OnTransitionCompletion();
            else
                OnDimensionalCamReached();
        });
    }
}

void CameraManager::Start() {
    Application::SetTargetFrameRate(Screen::currentResolution().refreshRate);
    _followPlayer = true;
    _isTransiting = false;
    // Decided once, here: a player assigned after Start is not followed, while one that disappears
    // later is caught by the check in Update.
    _canFollowPlayer = static_cast<bool>(player);
    // Gives a switch to Forward a blend to use even before any other view has been visited.
    _returnWithBlend = camSideRotationBlend;
    MakeLive(forwardCam);
}

void CameraManager::Update() {
    const float dt = Time::deltaTime();
    // The views are initiated with the control point, so moving this one transform carries them
    // along with the character.
    if (_canFollowPlayer && _followPlayer && player && cameraControllerPoint)
        cameraControllerPoint->SetPosition(player->position());
    ShakeStep(dt);
    // Counts down the time BeginTransition allowed for the flight. Calling OnTransitionCompletion
    // clears _isTransiting, so a flight times out at most once and a report arriving afterwards is
    // ignored.
    if (_isTransiting) {
        _transitionTimeLeft -= dt;
        if (_transitionTimeLeft <= 0.0f) {
            Debugger::LogWarning("The focus flight did not report its arrival in time; it counts as arrived");
            OnTransitionCompletion();
        }
    }
}

// [SECTION] views

std::vector<OrbitViewHolder*> CameraManager::Holders() {
    return {&forwardCam,    &rightCam,     &leftCam,       &forwardFocusCam,
            &rightFocusCam, &leftFocusCam, &transitionCam, &_transitionCam2};
}

const OrbitViewHolder* CameraManager::LiveHolder() const {
    for (const OrbitViewHolder* h : {&forwardCam, &rightCam, &leftCam, &forwardFocusCam, &rightFocusCam, &leftFocusCam,
                                     &transitionCam, &_transitionCam2})
        if (h->isLive) return h;
    return nullptr;
}

// Does not fail on any value: Transition or an unknown type falls back to the forward camera.
// Rejecting such types is left to Switch_To_Camera, which throws before it gets here.
OrbitViewHolder& CameraManager::ViewHolder(CameraViewType type) {
    switch (type) {
        case CameraViewType::Right:
            return rightCam;
        case CameraViewType::Left:
            return leftCam;
        case CameraViewType::ForwardFocus:
            return forwardCam;
        case CameraViewType::RightFocus:
            return rightFocusCam;
        case CameraViewType::LeftFocus:
            return leftFocusCam;
        default:
            return forwardCam;
    }
}

// Clears all eight holders before marking one, which keeps isLive true for a single holder.
// BeginTransition relies on that to tell which transition camera is free. A holder without a
// camera is still marked, but then no priority is raised.
void CameraManager::MakeLive(OrbitViewHolder& holder) {
    for (OrbitViewHolder* h : Holders()) {
        h->isLive = false;
        if (FreeLookCamera* c = h->orbitCamera.Get()) c->priority = kIdlePriority;
    }
    holder.isLive = true;
    if (FreeLookCamera* c = holder.orbitCamera.Get()) c->priority = kLivePriority;
}

// The camera is put on its target first, so a time by distance measures where it will be.
CameraBlendDefinition CameraManager::BlendTowards(OrbitViewHolder& holder) {
    // Callers must assign the follow target before calling this, or the measured end point belongs
    // to the previous target.
    FreeLookCamera* camera = holder.orbitCamera.Get();
    if (!camera) return transitionCamProperty.MakeTransitionBlend({}, {});
    const Vector3 to = camera->UpdateState(0.0f).position;
    // Without a main camera both points are the same, so the distance is zero.
    const Vector3 from = mainCamera ? mainCamera->transform()->position() : to;
    return transitionCamProperty.MakeTransitionBlend(from, to);
}

Camera* CameraManager::MainCamera() {
    return instance ? instance->mainCamera.Get() : nullptr;
}
// Answers Forward when no manager exists, so callers need no check of their own.
CameraViewType CameraManager::CurrentCameraType() {
    return instance ? instance->_currentCameraViewType : CameraViewType::Forward;
}
CameraBrain* CameraManager::BrainCamera() {
    return instance ? instance->_brainMainCam.Get() : nullptr;
}
void CameraManager::SwitchToCamera(CameraViewType cameraViewType) {
    SwitchToCamera(cameraViewType, nullptr, Callback<>{});
}
void CameraManager::SwitchToCamera(CameraViewType cameraViewType, Callback<> onSwitchingComplete) {
    SwitchToCamera(cameraViewType, nullptr, std::move(onSwitchingComplete));
}
void CameraManager::SwitchToCamera(CameraViewType cameraViewType, Transform* newTarget) {
    SwitchToCamera(cameraViewType, newTarget, Callback<>{});
}
void CameraManager::SwitchToCamera(CameraViewType cameraViewType, Transform* newTarget,
                                   Callback<> onSwitchingComplete) {
    // With no manager the request is dropped and onSwitchingComplete is not called.
    if (CameraManager* m = instance.Get())
        m->Switch_To_Camera(cameraViewType, std::move(onSwitchingComplete), newTarget);
}

// Picks the blend from the old and new view, records the new view, then either makes its camera
// live or, during a focus, leaves that to Focus_onPlayer. Without a target the camera goes to the
// control point.
void CameraManager::Switch_To_Camera(CameraViewType cameraViewType, Callback<> onCamReached, Transform* newTarget) {
    if (!newTarget) newTarget = cameraControllerPoint.Get();
    // Read before _currentCameraViewType is overwritten below, as the side views choose their
    // blend by where the camera comes from.
    const CameraViewType from = _currentCameraViewType;
    CameraBlendDefinition blend;
    switch (cameraViewType) {
        case CameraViewType::Forward:
            // Going back to Forward uses the blend remembered by the last switch away from it:
            // after ForwardFocus that is camFocusTransitionBlend, after a side view
            // camSideRotationBlend.
            blend = _returnWithBlend;
            break;
        case CameraViewType::Right:
        case CameraViewType::Left:
            _returnWithBlend = camSideRotationBlend;
            // From one side view to another the time doubles: with a 1 s side blend, Forward to
            // Right takes 1 s and Right to Left 2 s.
            blend = from == CameraViewType::Right || from == CameraViewType::Left ? Doubled(camSideRotationBlend)
                                                                                  : camSideRotationBlend;
            break;
        case CameraViewType::ForwardFocus:
            _returnWithBlend = camFocusTransitionBlend;
            blend = camFocusTransitionBlend;
            break;
        case CameraViewType::RightFocus:
        case CameraViewType::LeftFocus:
            _returnWithBlend = camSideRotationBlend;
            blend = from == CameraViewType::RightFocus || from == CameraViewType::LeftFocus
                        ? Doubled(camSideRotationBlend)
                        : camSideRotationBlend;
            break;
        default:
            // Thrown before any member is changed, so a rejected type leaves the current view, its
            // callback and the return blend as they were.
            throw ArgumentOutOfRangeException("cameraViewType");
    }
    OrbitViewHolder& holder = ViewHolder(cameraViewType);
    // One callback is held at a time: a new switch replaces the earlier one, even with an empty
    // callback.
    _onDimensionalCamReached = std::move(onCamReached);
    _currentCameraViewType = cameraViewType;
    if (_focusRunning) {
        // Taking the view now would cut the focus flight off before it reports its arrival;
        // the return to the character takes this view instead.
        _hasDeferredSwitch = true;
        _deferredTarget = newTarget;
        return;
    }
    holder.AssignFollowLookAt(newTarget);
    // The brain gets its blend before the priorities change, so that this switch uses it and not
    // the previous one's.
    if (CameraBrain* brain = _brainMainCam.Get()) brain->defaultBlend = blend;
    MakeLive(holder);
}

void CameraManager::OnDimensionalCamReached() {
    if (_onDimensionalCamReached) _onDimensionalCamReached();
}

// [SECTION] focus

void CameraManager::AddToFocus(Transform* targetToFocus, bool stayOnFocus, float customStayTime, Callback<> onReached) {
    // Nothing is queued and the character is not blocked, but the callback still runs so that the
    // caller's sequence goes on.
    if (HI_UIManager::DisplayingSplashScreen) {
        if (onReached) onReached();
        return;
    }
    FocusObject request{targetToFocus, std::move(onReached), stayOnFocus, customStayTime};
    bool queued = false;
    // Only waiting requests are compared. The running one has already left the queue, so the same
    // target can be queued again during its own flight.
    for (const FocusObject& f : _focusObjects)
        if (f == request) queued = true;
    if (!queued) _focusObjects.push_back(std::move(request));
    // Has no effect while a flight is under way; the request then waits in the queue. When the
    // camera is idle or staying at a target, the flight begins at once.
    BeginTransition();
}

void CameraManager::BeginTransition() {
    if (_isTransiting || _focusObjects.empty()) return;
    PlayerController::CanMove = false;
    PlayerController::FocusMode = true;
    // The request is copied out before it is erased, because its target and callback are needed
    // until the flight has arrived.
    _currentFocusObject = _focusObjects.front();
    _focusObjects.erase(_focusObjects.begin());
    _isTransiting = true;
    _focusRunning = true;
    // Consecutive focuses alternate between the two, so each flies from the last.
    OrbitViewHolder& camera = transitionCam.isLive ? _transitionCam2 : transitionCam;
    // Must come before BlendTowards, which measures the distance to the place this target gives
    // the camera.
    camera.AssignFollowLookAt(_currentFocusObject.target.Get());
    const CameraBlendDefinition blend = BlendTowards(camera);
    if (CameraBrain* brain = _brainMainCam.Get()) brain->defaultBlend = blend;
    MakeLive(camera);
    // A 2 s blend may take 3 s before Update counts it as arrived; a cut has no blend time and
    // gets 1 s.
    _transitionTimeLeft = (blend.IsCut() ? 0.0f : blend.time) + kTransitionTimeOutMargin;
}

void CameraManager::OnTransitionCompletion() {
    // A report when no flight runs (a second wiring, a late notifier) changes nothing.
    if (!_isTransiting) return;
    // Cleared before the callback runs, so that the callback of a staying focus can call
    // CheckForNextTransitions without being turned away.
    _isTransiting = false;
    if (_currentFocusObject.onFocusReached) _currentFocusObject.onFocusReached();
    // No timer is started for a staying focus: the character remains blocked until
    // CheckForNextTransitions or FocusOnPlayer is called, or another request moves the camera on.
    if (_currentFocusObject.stay) return;
    // Zero or a negative time selects the property's: with a stayTime of 2, a custom time of 0
    // waits 2 s and one of 5 waits 5 s.
    const float wait =
        _currentFocusObject.customStayTime > 0.0f ? _currentFocusObject.customStayTime : transitionCamProperty.stayTime;
    Invoke("CheckForNextTransition", wait);
}

// Reached by the timer after a stay, or directly through CheckForNextTransitions. It flies to the
// next request while there is one and otherwise gives the camera and control back to the
// character.
void CameraManager::CheckForNextTransition() {
    if (_isTransiting) {
        Debugger::LogError(
            "CRITICAL WARNING: Please call 'CheckForNextTransition' Method after the previous transition "
            "completed\nHINT: move this call be executed by using a Focus Object callback overload Method");
        return;
    }
    if (!_focusObjects.empty())
        BeginTransition();
    else
        Focus_onPlayer();
    // A direct call may come before the timer has run out; cancelling stops the leftover timer
    // from advancing the queue a second time.
    CancelInvoke();
}

// Undoes what BeginTransition set: the character can move again and view switches take effect at
// once. The view is looked up by the current type, which a switch made during the focus may have
// changed.
void CameraManager::Focus_onPlayer() {
    PlayerController::CanMove = true;
    PlayerController::FocusMode = false;
    _focusRunning = false;
    OrbitViewHolder& view = ViewHolder(_currentCameraViewType);
    // A deferred switch still owes its camera a target, and it must be assigned before
    // BlendTowards measures the way back.
    if (_hasDeferredSwitch) {
        view.AssignFollowLookAt(_deferredTarget.Get());
        _hasDeferredSwitch = false;
        _deferredTarget.Reset();
    }
    // The way back is timed by the transition property like the flight out, not by
    // _returnWithBlend.
    const CameraBlendDefinition blend = BlendTowards(view);
    if (CameraBrain* brain = _brainMainCam.Get()) brain->defaultBlend = blend;
    MakeLive(view);
}

void CameraManager::FocusOnPlayer() {
    if (CameraManager* m = instance.Get()) m->Focus_onPlayer();
}

void CameraManager::CheckForNextTransitions() {
    if (CameraManager* m = instance.Get()) m->CheckForNextTransition();
}

// [SECTION] shake

void CameraManager::ShakeCamera(float duration, float amplitude, float frequency) {
    // Shake_Camera takes frequency before amplitude, the reverse of this method. All three are
    // floats, so a mix-up would compile unnoticed.
    if (CameraManager* m = instance.Get()) m->Shake_Camera(duration, frequency, amplitude);
}

void CameraManager::Shake_Camera(float duration, float frequency, float amplitude) {
    if (_isShaking) Debugger::LogError("Cannot shake cam as it's already being shaken");
    // The camera shaken before is silenced first: the view may have changed since, and ShakeStep
    // only drives the camera held in _cameraShaker.
    if (FreeLookCamera* previous = _cameraShaker.Get())
        if (CameraNoise* n = previous->GetNoise(FreeLookCamera::Middle)) n->amplitudeGain = n->frequencyGain = 0.0f;
    FreeLookCamera* camera = ViewHolder(_currentCameraViewType).orbitCamera.Get();
    CameraNoise* noise = camera ? camera->GetNoise(FreeLookCamera::Middle) : nullptr;
    if (!noise) {
        Debugger::LogError("null");
        return;
    }
    _cameraShaker = camera;
    noise->noiseProfile = cameraShakeProperty.noiseSettings;
    _frameSkipper = CameraShakeProperty::frameSkipper;
    // Values of zero or less fall back to the property one by one: ShakeCamera(0.5f) lasts half a
    // second with the configured amplitude and frequency.
    _shakeTime = duration > 0.0f ? duration : cameraShakeProperty.time;
    _shakeAmplitude = amplitude > 0.0f ? amplitude : cameraShakeProperty.amplitude;
    _shakeFrequency = frequency > 0.0f ? frequency : cameraShakeProperty.frequency;
    _isShaking = true;
}

void CameraManager::ShakeStep(float dt) {
    if (!_isShaking) return;
    FreeLookCamera* camera = _cameraShaker.Get();
    CameraNoise* noise = camera ? camera->GetNoise(FreeLookCamera::Middle) : nullptr;
    // Holds the shake back for the number of frames set at its start: with 2, two updates only
    // count down and the third moves the timer.
    if (_frameSkipper > 0) {
        --_frameSkipper;
        return;
    }
    // Ends the shake on the update after the timer reached 1, or when the camera or its noise has
    // gone. Resetting the timer here lets the next shake start from 0.
    if (_shakeTimerT >= 1.0f || !noise) {
        _isShaking = false;
        if (noise) noise->amplitudeGain = noise->frequencyGain = 0.0f;
        _shakeTimerT = 0.0f;
        return;
    }
    // The timer is a fraction of the shake: 0.02 s of a 0.5 s shake adds 0.04. A shake time of
    // zero jumps to the end instead of dividing by it.
    _shakeTimerT += _shakeTime > 0.0f ? dt / _shakeTime : 1.0f;
    // The last step can overshoot, say to 1.03; clamped to 1 it gives a strength of 0 and not a
    // negative one.
    const float a = Mathf::Clamp01(_shakeTimerT);
    // Up to half strength at the middle of the shake, back to nothing at its end.
    const float k = _shakeTimerT <= 0.5f ? a : 1.0f - a;
    // With an amplitude of 2 the gain is 0.5 at a quarter of the time, 1 at the middle and 0.5
    // again at three quarters.
    noise->amplitudeGain = _shakeAmplitude * k;
    noise->frequencyGain = _shakeFrequency * k;
}
