#pragma once
// The scene's one service that flies small objects (cash bills, products) along curves.
// It keeps every running flight in parallel lists; once per frame it re-aims the flights
// that follow a moving holder, advances all of them in one parallel batch, places the
// objects and finishes the flights that have arrived. An object has at most one flight:
// a new one ends the old one (which is called back without moving the object).
//
// Finished flights are called back after the lists are settled, the last started first,
// so a callback may start or end flights freely. A flying object that is destroyed drops
// its flight without a callback.

#include <functional>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "foundation/AddOns/ItemObj.h"

class Transform;

class MovementHandler : public Behaviour {
public:
    static Ref<MovementHandler> Instance;
    // A copy of the first handler's swing-out curve; nothing reads it.
    static AnimationCurve itemsSwingStopCurve2;

    // [settings]
    float wobbleSpeed = 1.0f;  // nothing reads it
    // Share of a landed flight's time, and of its path, spent on the arc.
    float landedBezierLandingTime = 0.5f;
    // Time factor of a landed flight's straight slide; must be above 0.
    float afterLandDeltaTimeModifier = 1.0f;
    AnimationCurve itemsSwingStopCurve;  // the carried stack's swing-out, read by the stack
    AnimationCurve linearCurve;          // progress shape of straight flights
    // The carried stack's back-tilt; the item count must be above 0.
    float maxBendPositionValue = 0.03f;
    float maxBendRotationValue = 0.3f;
    float itemsCountToReachMaxBendValue = 20.0f;

    // Starts a flight of the object to toPosition over time seconds after delay seconds,
    // following stackHolder across the ground when one is given. localMove: positions are
    // local to the object's parent. height lifts the arc.
    void CallBezierMove(Transform* objectTrans, Vector3 toPosition, Transform* stackHolder, float time, float delay,
                        std::function<void()> onComplete, bool localMove, float height, bool linearMove,
                        bool landedBezier);
    // A flight whose control point is (start + toPosition) x invertedPeak + (scatter, 0, 0);
    // it follows the handler's own object and leaves a running flight of the object alone.
    void VerticalCurveMovement(Transform* objectTrans, Vector3 toPosition, float invertedPeak, float time, float delay,
                               std::function<void()> onComplete, bool localMove, float scatter);
    // Writes the swing-out curve's value at 0.36 to the engine log.
    void EvaluateCurve(float t);

    int flightCount() const { return static_cast<int>(itemObjs.size()); }
    const std::vector<ItemObj>& flights() const { return itemObjs; }
    // The item count of the back-tilt as the wobble uses it (the default for a bad setting).
    float BendItemCount() const;

    // The frame's work, callable on its own by tools that drive flights without a frame.
    void StepFlights(float deltaTime);

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ValidateSettings();
    // Takes flight i out of the five lists (order kept) and returns its callback.
    std::function<void()> RemoveAt(size_t i);
    void Append(const ItemObj& record, Transform* objectTrans, Transform* holder, std::function<void()> onComplete);
    void DropDestroyedObjects();
    void ReAim();
    void ApplyAndFinish();
    void Compact();

    std::vector<ItemObj> itemObjs;
    std::vector<Ref<Transform>> _objectTransforms;
    std::vector<ItemObj> _itemsNativeList;
    std::vector<std::function<void()>> _onCompleteActions;
    std::vector<Ref<Transform>> _stackHolder;
    // Reused by every frame: which flights finished, and their callbacks in calling order.
    std::vector<char> _finished;
    std::vector<std::function<void()>> _callbacks;
};
