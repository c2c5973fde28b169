#pragma once
// The colour wheel: a spin, paid with a rewarded ad, slows from its start speed to its end
// speed over rotationDuration and stops on a quadrant whose colour the player takes. After
// a paid spin, further spins are free until 30 seconds pass without one.

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "foundation/AddOns/MinMax.h"
#include "race/Player/MaterialType.h"

class CircleRotation : public Behaviour {
public:
    // The free window after a paid spin, restarted by every spin.
    static constexpr float kFreeWindowSeconds = 30.0f;

    float rotationDuration = 3.0f;
    // Degrees per second at the start and at the end of a spin, drawn anew for each spin.
    float initialSpeed = 1000.0f;
    float finalSpeed = 100.0f;
    MinMax InitialMinMaxSpeed{900.0f, 1100.0f};
    MinMax FinalMinMaxSpeed{80.0f, 120.0f};
    // State: game time of the spin's start, spinning, the quadrant of the last stop (1 to 4).
    float rotationStartTime = 0.0f;
    bool isRotating = false;
    int selectedQuadrant = 0;
    // State: time left of the free window, and whether it counts down.
    float onAdClaimTimer = kFreeWindowSeconds;
    bool timerActive = true;
    // The ad badge on the spin button, hidden while spins are free.
    Ref<Image> adIconImage;
    // State: spins are free.
    bool _isAdWatched = false;

    // The spin button: a free spin, or a rewarded ad first.
    void StartRotation();
    // After the ad's reward: a paid spin, and spins turn free.
    Coroutine DelayColorSwitch();

    // Where a stop at that world angle about z lands: quadrant 1 (0..90 degrees) blue,
    // 2 red, 3 green, 4 (270..360) yellow; any angle is first taken into 0..360.
    struct Stop {
        int quadrant = 0;
        MaterialType colour = MaterialType::Yellow;
    };
    static Stop StopAt(float degrees);

protected:
    void Update() override;

private:
    void SpinStart();
    void ShowAdBadge(bool value);
};
