#pragma once
// The per-item step of the carried stack's wobble: the stack fills one WobbleObject per
// carried item (place 0 first), runs this over all of them once per frame and waits for it.

#include "engine/math/Vector3.h"

class MovementHandler;

struct WobbleObject {
    Vector3 localPos;  // written by the step
    Vector3 localRot;  // Euler degrees, written by the step
    Vector3 point1;    // position snapshot that the stop swing scales
    Vector3 point2;    // rotation snapshot (Euler degrees) that the stop swing scales
    float initialY = 0.0f;
    float Y = 0.0f;
    float t = 0.0f;          // progress of the stop swing
    float yt = 0.0f;         // progress of the height glide
    bool isRemoved = false;  // restarts the height glide; the next step consumes it
    float curveMultiplier = 0.0f;
};

struct ItemWobbleJob {
    WobbleObject* wobbleObjectsJobArray = nullptr;
    bool isClockWise = false;
    bool isBackTilting = false;
    bool isStopTilting = false;
    bool isWobbling = false;
    // The handler's bend settings, copied on the main thread (workers never reach the
    // handler itself); see WithBendOf.
    float maxBendPositionValue = 0.03f;
    float maxBendRotationValue = 0.3f;
    float itemsCountToReachMaxBendValue = 20.0f;

    // Takes the bend settings of the scene's handler (the defaults without one).
    void WithBendOf(const MovementHandler* handler);

    void Execute(int index);
    void TiltHoldings(bool clockWise, int index);
    void BackTilt(int index);
    void StopTilt(int index);
    void YAdjustment(int index);
};
