/*
 * Moves the character by joystick or by a forced move, turns it towards its heading, applies
 * gravity, feeds the walking blend and glides it onto snap points. Update runs movement before
 * animation, because both work from _dir, which MovementStep sets. During a snap, SnapStep then
 * overrides the position and _dir is cleared, so the character counts as standing. The snap and
 * the forced move are static state, set through SetSnap and ForceMove, so they belong to the one
 * current character and are cleared when a new one awakes.
 */
#include "park/Player/PlayerController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/input/Joystick.h"
#include "engine/math/Mathf.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Animation/AnimationController.h"

Ref<PlayerController> PlayerController::instance;
Ref<Transform> PlayerController::playerTransform;
Ref<AnimationController> PlayerController::animationController;
bool PlayerController::CanMove = true;
bool PlayerController::FocusMode = false;
bool PlayerController::IsMoving = false;
Vector3 PlayerController::ForceMoveDir;
float PlayerController::ForceMoveTime = 0.0f;
bool PlayerController::_isSnapping = false;
Ref<Transform> PlayerController::_snapPoint;
float PlayerController::_snapTimer = 0.0f;
float PlayerController::_snapTimerT = 0.0f;
Vector3 PlayerController::_initialPosition;
bool PlayerController::_isPerformingSnapAction = false;

// The snap and the forced move: cleared by every new character and between tests.
struct PlayerControllerStatics {
    static void ClearMoves() {
        PlayerController::_isSnapping = false;
        PlayerController::_snapPoint.Reset();
        PlayerController::_snapTimer = 0.0f;
        PlayerController::_snapTimerT = 0.0f;
        PlayerController::_initialPosition = {};
        PlayerController::_isPerformingSnapAction = false;
        PlayerController::ForceMoveDir = {};
        PlayerController::ForceMoveTime = 0.0f;
    }
};

namespace {
// Repeats the initial values of the statics above; a new static needs its reset here or in
// ClearMoves, or its value carries over.
StaticReset resetPlayerController([] {
    PlayerController::instance.Reset();
    PlayerController::playerTransform.Reset();
    PlayerController::animationController.Reset();
    PlayerController::CanMove = true;
    PlayerController::FocusMode = false;
    PlayerController::IsMoving = false;
    PlayerControllerStatics::ClearMoves();
});

// Gravity of the park, in units per second squared.
constexpr float kGravity = -20.5f;
constexpr float kMovingLength = 0.01f;
// The ground ray: from half a unit above the feet, five units down; 6 when it hits nothing.
constexpr float kRayLift = 0.5f;
constexpr float kRayLength = 5.0f;
// Lies beyond the ray's length, so it cannot be mistaken for a real hit. IsGrounded also uses it
// as the factor on the skin width.
constexpr float kNoGround = 6.0f;
}  // namespace

// The newest character takes over as instance and drops any snap or forced move left by the one
// before. A controller assigned beforehand is kept.
void PlayerController::Awake() {
    instance = this;
    FocusMode = false;
    PlayerControllerStatics::ClearMoves();
    if (!characterController) characterController = GetComponent<CharacterController>();
}

// Enabling the character again lifts a movement lock, because CanMove is set here and not in
// Awake.
void PlayerController::OnEnable() {
    CanMove = true;
    playerTransform = transform();
    animationController = GetComponentInChildren<AnimationController>();
}

void PlayerController::Start() {
    joystick = FindObjectOfType<Joystick>();
}

// The current position is kept as the start of the glide. A snapTimer of zero or less lands the
// character on the next SnapStep.
void PlayerController::SetSnap(Transform* snapPoint, float snapTimer) {
    PlayerController* player = instance.Get();
    if (!player || !snapPoint) {
        AddOns::Debugger::LogError("A snap needs the character and a snap point");
        return;
    }
    _snapPoint = snapPoint;
    _snapTimer = snapTimer;
    _isSnapping = true;
    _initialPosition = player->transform()->position();
}

// A second call replaces the first. The direction is turned by the camera's yaw like the stick,
// and its length does not change the speed.
void PlayerController::ForceMove(float duration, Vector3 direction) {
    ForceMoveDir = direction;
    ForceMoveTime = duration;
}

// Without a joystick the result is zero, so the character stands but still falls.
Vector3 PlayerController::Stick() const {
    const Joystick* j = joystick.Get();
    return j ? Vector3{j->Horizontal(), 0.0f, j->Vertical()} : Vector3::zero();
}

bool PlayerController::IsJoyStickInDeadZone() const {
    const Vector3 s = Stick();
    return s.x * s.x + s.z * s.z < deadZoneSqrtMag;
}

bool PlayerController::IsGrounded() {
    float distance = kNoGround;
    if (Physics::Raycast(transform()->position() + Vector3{0, kRayLift, 0}, Vector3::down(), _hit, kRayLength,
                         ignoreLayered))
        distance = _hit.distance;
    const CharacterController* cc = characterController.Get();
    const float skin = cc ? cc->skinWidth : 0.0f;
    // The ray starts half a unit up, so standing on the ground measures about 0.5. With a skin of
    // 0.1 the limit is 0.6, which leaves 0.1 under the feet; with a thinner skin the controller's
    // own contact may have to decide.
    return distance <= kNoGround * skin || (cc && cc->isGrounded());
}

void PlayerController::Update() {
    if (_isSnapping) {
        // The stick still turns and moves the character here, but SnapStep sets the position from
        // the glide's start, so that displacement is lost while the snap point exists.
        MovementStep();
        AnimationStep();
        SnapStep();
        _dir = Vector3::zero();
        AnimationStep();
    } else {
        MovementStep();
        AnimationStep();
    }
    IsMoving = _dir.magnitude() >= kMovingLength;
}

void PlayerController::MovementStep() {
    // After landing on a snap point the character is held, without gravity or forced movement,
    // until the stick leaves the dead zone. A forced move's time does not run down meanwhile.
    if (_isPerformingSnapAction) {
        if (IsJoyStickInDeadZone()) return;
        _isPerformingSnapAction = false;
    }
    const float dt = Time::deltaTime();
    _dir = Stick();
    // Tested before CanMove, so a forced move also carries a character whose movement is locked.
    if (ForceMoveTime > 0.0f) {
        _dir = ForceMoveDir;
        ForceMoveTime -= dt;
    } else if (!CanMove) {
        _dir = Vector3::zero();
        AnimationStep();
        return;
    }
    CharacterController* cc = characterController.Get();
    if (!cc) return;
    // Speed builds up from frame to frame: at 0.02 seconds each frame adds -0.41. Once grounded it
    // is zeroed, so it does not grow while the character stands.
    _velocityY += kGravity * dt;
    if (_dir.magnitude() < kMovingLength) {
        cc->Move({0.0f, _velocityY * dt, 0.0f});
        if (IsGrounded()) _velocityY = 0.0f;
        return;
    }
    // Kept for AnimationStep, which eases from this length after the stick is released; the zero
    // restarts that easing.
    _prevDir = _dir;
    _stoperT = 0.0f;

    Transform* t = transform();
    const float cameraYaw = mainCamera ? mainCamera->transform()->eulerAngles().y : 0.0f;
    // atan2 with x first measures from forward towards the right: stick right gives 90, and a
    // camera yaw of 45 makes it 135. The factor turns radians into degrees.
    const float targetYaw = std::atan2(_dir.x, _dir.z) * 57.29578f + cameraYaw;
    const float currentYaw = t->eulerAngles().y;
    // The shorter way round.
    float d = targetYaw - currentYaw;
    // Brings the difference into 0 to 360, and the step below into -180 to 180. From 350 to 10 it
    // is -340, which becomes 20; from 10 to 350 it is 340, which becomes -20.
    d -= std::floor(d / 360.0f) * 360.0f;
    d = Mathf::Clamp(d, 0.0f, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    // Aims at currentYaw + d and not at targetYaw: from 350 the goal is 370, not 10, so the
    // damping does not swing the long way round. playerRotationSpeed serves as the smoothing time,
    // so a larger value turns more slowly.
    const float yaw =
        Mathf::SmoothDamp(currentYaw, currentYaw + d, _rotSmoothVelocity, playerRotationSpeed, dt, Mathf::Infinity);
    t->SetRotation(Quaternion::Euler(0.0f, yaw, 0.0f));
    // Full speed along the facing, whatever the stick's length.
    cc->Move((t->forward() * playerSpeed + Vector3{0.0f, _velocityY, 0.0f}) * dt);
    if (IsGrounded()) _velocityY = 0.0f;
}

void PlayerController::AnimationStep() {
    AnimationController* anim = animationController.Get();
    if (!anim) return;
    // Equal limits would divide by zero, so they count as 0. A speed of 4 between 2 and 6 gives
    // 0.5.
    const float speedFactor = playerMinSpeed == playerMaxSpeed
                                  ? 0.0f
                                  : Mathf::Clamp01((playerSpeed - playerMinSpeed) / (playerMaxSpeed - playerMinSpeed));
    const float m = _dir.magnitude();
    if (m > kMovingLength || _stoperT >= 1.0f) {
        anim->PlayMovement(speedFactor, m);
        return;
    }
    // Just released: the blend eases from the last walking length over stopTimer seconds
    // (at once when there is no time to ease over).
    _stoperT = stopTimer > 0.0f ? _stoperT + Time::deltaTime() / stopTimer : 1.0f;
    const float prev = _prevDir.magnitude();
    // With a last length of 1, the stick at 0 and a quarter of the time gone, the blend gets 0.75.
    // The clamp stops a long frame from overshooting.
    anim->PlayMovement(speedFactor, prev + (m - prev) * Mathf::Clamp01(_stoperT));
}

void PlayerController::SnapStep() {
    Transform* t = transform();
    Transform* point = _snapPoint.Get();
    if (!point) {
        // The point went away: the snap ends where the character stands.
        _isSnapping = false;
        _snapTimerT = 0.0f;
        return;
    }
    // The height stays that of the glide's start, so a point placed higher or lower does not lift
    // or sink the character.
    const Vector3 target{point->position().x, _initialPosition.y, point->position().z};
    // A snap without time to glide lands at once.
    if (_snapTimerT < 1.0f && _snapTimer > 0.0f) {
        // With a timer of 0.5 and frames of 0.25 seconds, two frames glide and the third lands.
        _snapTimerT += Time::deltaTime() / _snapTimer;
        t->SetPosition(Vector3::Lerp(_initialPosition, target, Mathf::Clamp01(_snapTimerT)));
        t->SetRotation(Quaternion::Slerp(t->rotation(), point->rotation(), _snapTimerT));
        return;
    }
    t->SetPosition(target);
    t->SetRotation(point->rotation());
    _snapPoint.Reset();
    _isSnapping = false;
    // Hands over to MovementStep, which holds the character here until the stick is moved.
    _isPerformingSnapAction = true;
    // SetSnap does not reset the progress, so it must be zero here for the next glide to begin at
    // its start.
    _snapTimerT = 0.0f;
}
