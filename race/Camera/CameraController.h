#pragma once
// The race follow camera. It holds a wide start view until the race begins (`firstTouch`),
// plays a short intro into the follow view, then follows `target` from behind and above:
// its rotation eases towards the framing angles, its height chases the target at a speed
// bounded by how fast the player's racer falls, and a forward offset eases between the
// `zMinMax` bounds. Clearing `target` (the level end) freezes it where it is. The racer
// reads `transitionMinspeed` as the speed above which its speed lines play.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class CameraController : public Behaviour {
public:
    static Ref<CameraController> inst;
    static bool isSetup;
    static bool NotStuntObstacle;
    // Switches of framings nothing in the game turns on; kept so scenes can name them.
    static bool stopMovement;
    static bool isFinal;
    static bool playSlowmotion;

    CameraController();

    // What the camera follows; the level end clears it, which freezes the camera.
    Ref<Transform> target;
    // Shown at the finish while particle effects are allowed.
    Ref<GameObject> victoryParticle;
    // The intro has not finished yet.
    bool isFirstTime = true;
    // The race has started; nothing moves before.
    bool firstTouch = false;
    bool _NotStuntObstacle = false;

    float rotationSpeed = 5.0f;
    float maxDistanceToTarget = 15.0f;
    float minDistanceToTarget = 15.0f;
    // Degrees about the vertical axis at the fast and the slow framing.
    float MaxSpeedAngle = -15.0f;
    float MinSpeedAngle = -32.5f;
    // Degrees about the horizontal axis at the fast and the slow framing.
    float HorizontalMaxAngle = 25.0f;
    float HorizontalMinAngle = 15.0f;
    float transitionMinspeed = 15.0f;
    float transitionMaxspeed = 35.0f;
    // Framing factor between the slow (0) and the fast (1) framing.
    float speedLerpValue = 0.0f;
    // Intro progress, 0 to 1.
    float firstTimeLerp = 0.0f;
    float startDistance = 28.0f;
    float startHorizontalAngle = 25.0f;
    float startVerticleAngle = -20.0f;
    // Offset at the start of the intro, faded out by it.
    Vector3 posOffset;
    // Added to every follow position.
    Vector3 constantOffset;
    float limitsLerVal = 1.0f;
    // The smooth-height mode: the height goes from initialPos to distanceY over time seconds.
    bool canYSmooth = false;
    float distanceY = 0.0f;
    float initialPos = 0.0f;
    float time = 0.0f;
    float ladderTimeLerp = 0.0f;
    float diffTimeLerp = 0.0f;
    // The return from the smooth-height mode to the normal follow.
    bool isConvertingToNormalFollow = false;
    // Bounds of diffZ: x the upper, y the lower.
    Vector2 zMinMax;
    // Forward offset added to z.
    float diffZ = 0.0f;
    float constantChangeSpeed = 6.0f;
    float shakeIntensity = 1.0f;
    // Along the world's up axis; the shake moves it.
    float yOffSet = 0.0f;

    // The stunt, final and slow-motion framings are declared but never enabled.
    float maxStuntDistanceToTarget = 15.0f;
    float stuntMaxSpeedAngle = -15.0f;
    float horizontalStuntMaxAngle = 25.0f;
    float transitionStuntMaxSpeed = 35.0f;
    float finalMaxDistance = 28.0f;
    float finalHorizontalAngle = 25.0f;
    float finalVerticalAngle = -20.0f;
    bool isSet = false;
    float finalSpeedLerp = 0.0f;
    float slowmoTime = 1.0f;
    float slowmoValue = 0.0f;
    float slowmoT = 0.0f;
    float minDist = 0.0f;

    float DifferenceZ() const { return diffZ; }
    // Clamped to zMinMax.
    void SetDifferenceZ(float value);

    // A vertical shake after `delay` seconds, run as the routine "Shaking".
    void PlayShake(float delay);

protected:
    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    Quaternion Framing(float horizontal, float vertical) const;
    void Intro(Vector3 targetPosition, float dt);
    void NormalFollow(Vector3 targetPosition, float dt);
    void SmoothHeight(Vector3 targetPosition, float dt);
    void ReturnToNormalFollow(Vector3 targetPosition, float dt);
    void EaseDiffZ(float towards, float dt);
    Coroutine Shaking();

    float _shakeDelay = 0.0f;
};
