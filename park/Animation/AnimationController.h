#pragma once
// The animator driver of the park's walking figures (the character, customers and
// workers): turns a speed factor and a stick length into the animator's "Speed", picks a
// fresh idle when the figure stops, sets the "Holding" pose, and offers the resets of the
// object's root motion and layers that the clips and scenes call.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "park/Animation/PropTimer.h"

class Animator;
class CharacterIdleHandler;

enum class MovingType { ClampMovement = 0, LerpMovement = 1 };

class AnimationController : public Behaviour {
public:
    static const int Speed;
    static const int IsHolding;

    // [settings]
    MovingType movingType = MovingType::ClampMovement;
    // "Speed" at the full speed factor.
    int maxMovementIndex = 0;
    Ref<Animator> animator;

    PropTimer resetRootMotionTimer;
    // The last "Speed" written.
    float animationSpeed = 0.0f;

    // Standing below a stick length of 0.01, the blend eases to 0 (and a fresh idle is
    // picked once per stop); walking, towards clamp01(playerSpeed) x (maxMovementIndex - 1)
    // + 1. LerpMovement writes the stick length itself.
    void PlayMovement(float playerSpeed, float joystickMagnitude);
    void Holding(bool status);

    // Bound to clips and scenes.
    void ResetPosRot();
    void ResetRootMotion();
    void StopRootMotion();
    // One step of easing the object back to its rest placement over the timer's 0.2 s;
    // true once it is there.
    bool StartResettingRootMotion();
    void ResetDefaultLayer();
    // The layer's weight becomes val after a 0.7 s tween.
    void DoSetLayerWeight(int layerIndex, float val);

    bool isInIdle() const { return _isInIdle; }

protected:
    void Awake() override;

private:
    Vector3 _initialPosition;
    Quaternion _initialRotation;
    bool _isInIdle = true;
    float _layerWeight = 0.0f;
    Ref<CharacterIdleHandler> _idleHandler;
};
