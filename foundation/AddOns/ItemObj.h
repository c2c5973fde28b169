#pragma once
// One curve flight as a plain value record, and the parallel step that advances every
// flight of a frame. The step reads only its own record and the handler's settings, which
// nothing changes while a batch runs.

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"

// The handler's settings as a batch reads them, copied on the main thread before it.
struct FlightSettings {
    const AnimationCurve* linearCurve = nullptr;
    float landedBezierLandingTime = 0.5f;
    float afterLandDeltaTimeModifier = 1.0f;
};

struct ItemObj {
    Vector3 startingPosition;
    Vector3 midPoint;
    Vector3 endingPosition;  // re-aimed while a stack holder is set
    Vector3 targetPos;       // the latest step's position, applied to the object
    Vector3 landingPoint;    // end of the arc of a landed flight
    float timer = 0.0f;
    float duration = 0.0f;
    float delay = 0.0f;
    float delayedTimer = 0.0f;
    float normalizedT = 0.0f;
    // 0 at the start (the first moving step shows the start), then 1, or the slide's factor.
    float deltaTimeFactor = 0.0f;
    bool localMove = false;
    bool linearMove = false;
    bool landedBezier = false;

    bool isAnimating() const { return normalizedT < 1.0f; }

    // One step of deltatime seconds. A moving step also stores the whole record into
    // mainThreadCopy[index], which the apply pass reads.
    void UpdateIteration(int index, float deltatime, const FlightSettings& settings, ItemObj* mainThreadCopy);
};

// The batch over every flight: one record per work item.
struct BezierJob {
    ItemObj* JobItemsArray = nullptr;
    ItemObj* mainThreadItems = nullptr;
    FlightSettings settings;
    float deltaTime = 0.0f;

    void Execute(int index) {
        ItemObj item = JobItemsArray[index];
        item.UpdateIteration(index, deltaTime, settings, mainThreadItems);
        JobItemsArray[index] = item;
    }
};
