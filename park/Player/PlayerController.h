#pragma once
// The park character: turns the stick into a heading relative to the camera, turns
// smoothly towards it and walks at a fixed speed with gravity through the engine's
// character controller. It glides onto snap points (makers, storages), walks a forced
// direction for a while (after a first unlock), and publishes the statics the park reads.
//
// The statics live for the whole game; the snap and the forced move are cleared whenever a
// character is created, so a scene load never inherits a half-finished one.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

class AnimationController;
class Camera;
class CharacterController;
class Joystick;
class Transform;
class WallDetector;

class PlayerController : public Behaviour {
public:
    // [settings]
    Ref<CharacterController> characterController;
    Ref<Camera> mainCamera;
    Ref<Joystick> joystick;  // the scene's joystick, found on the first frame
    float playerMinSpeed = 6.0f;
    float playerMaxSpeed = 6.0f;
    float stopTimer = 0.1f;  // seconds the blend eases out after the stick is released
    float playerSpeed = 3.0f;
    float playerRotationSpeed = 0.1f;  // smoothing time of the turn
    LayerMask ignoreLayered = ~0;      // the layers the ground ray may hit
    Ref<WallDetector> wallDetector;
    Ref<Transform> tempDirector;
    float deadZoneSqrtMag = 0.14f;

    // [statics]
    static Ref<PlayerController> instance;
    static Ref<Transform> playerTransform;
    static Ref<AnimationController> animationController;
    static bool CanMove;
    static bool FocusMode;
    static bool IsMoving;
    // The forced move's direction and the seconds it has left.
    static Vector3 ForceMoveDir;
    static float ForceMoveTime;

    // Glides the character onto the point (keeping its height) over snapTimer seconds
    // (at once for 0 or less), then holds it there until the stick leaves the dead zone.
    static void SetSnap(Transform* snapPoint, float snapTimer);
    // Walks the character in direction (relative to the camera) for duration seconds,
    // whatever the stick and CanMove say.
    static void ForceMove(float duration, Vector3 direction);
    static bool isSnapping() { return _isSnapping; }

    bool IsJoyStickInDeadZone() const;
    // The ray's ground test or the controller's own grounded flag.
    bool IsGrounded();

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    void MovementStep();
    void AnimationStep();
    void SnapStep();
    Vector3 Stick() const;

    Vector3 _dir;
    Vector3 _prevDir;
    float _velocityY = 0.0f;
    float _stoperT = 0.0f;
    float _rotSmoothVelocity = 0.0f;
    RaycastHit _hit;

    static bool _isSnapping;
    static Ref<Transform> _snapPoint;
    static float _snapTimer;
    static float _snapTimerT;
    static Vector3 _initialPosition;
    static bool _isPerformingSnapAction;

    friend struct PlayerControllerStatics;
};
