/*
 * Takes a flight from request to callback through five lists in which one index stands for one
 * flight. CallBezierMove and VerticalCurveMovement build a record and append it; StepFlights then
 * drops flights of destroyed objects, re-aims those with a holder, runs the batch and applies the
 * results. Each record exists twice: the batch advances _itemsNativeList, and a moving step copies
 * its result into itemObjs, from which the objects are placed. Whatever adds, removes or moves an
 * entry must do so in all five lists.
 */
#include "foundation/AddOns/MovementHandler.h"

#include <cmath>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/jobs/Jobs.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"

Ref<MovementHandler> MovementHandler::Instance;
AnimationCurve MovementHandler::itemsSwingStopCurve2;

namespace {
StaticReset resetMovementHandler([] {
    MovementHandler::Instance.Reset();
    MovementHandler::itemsSwingStopCurve2 = AnimationCurve();
});

// Flights per work item of the batch: enough to keep a worker busy, few enough to share out.
constexpr int kFlightsPerSlice = 256;
// The lift of a followed flight's arc, whatever height it was started with.
constexpr float kFollowLift = 7.0f;
constexpr float kDefaultBendItemCount = 20.0f;

Vector3 PositionOf(const Transform& t, bool local) {
    return local ? t.localPosition() : t.position();
}
void Place(Transform& t, bool local, Vector3 p) {
    if (local)
        t.SetLocalPosition(p);
    else
        t.SetPosition(p);
}
}  // namespace

void MovementHandler::Awake() {
    if (!Instance || Instance.Get() == this) {
        Instance = this;
        itemsSwingStopCurve2 = itemsSwingStopCurve;
    } else {
        Object::Destroy(gameObject());
    }
    ValidateSettings();
    itemObjs.clear();
    _itemsNativeList.clear();
    _objectTransforms.clear();
    _onCompleteActions.clear();
    _stackHolder.clear();
    // VerticalCurveMovement gives its flights this transform as holder, so ReAim steers their x
    // and z to wherever the handler stands.
    transform()->SetPosition(Vector3::zero());
}

void MovementHandler::OnDestroy() {
    // Flights still running when the scene goes end without callbacks.
    itemObjs = {};
    _itemsNativeList = {};
    _objectTransforms = {};
    _onCompleteActions = {};
    _stackHolder = {};
}

// Runs in Awake and again for each CallBezierMove, so a setting changed in between is corrected
// before the flight starts. The negated comparisons also catch NaN, which a plain test for 0 or
// less would let through.
void MovementHandler::ValidateSettings() {
    // A slide that runs at no speed would never arrive.
    if (!(afterLandDeltaTimeModifier > 0.0f)) {
        AddOns::Debugger::LogError(text::Format(
            "afterLandDeltaTimeModifier must be above 0 (it is {0}); the slide runs at 1", afterLandDeltaTimeModifier));
        afterLandDeltaTimeModifier = 1.0f;
    }
    if (!(itemsCountToReachMaxBendValue > 0.0f)) {
        AddOns::Debugger::LogError(
            text::Format("itemsCountToReachMaxBendValue must be above 0 (it is {0}); the stack bends up to 20 items",
                         itemsCountToReachMaxBendValue));
        itemsCountToReachMaxBendValue = kDefaultBendItemCount;
    }
}

// Covers a value set since the last validation; ItemWobbleJob::BackTilt divides by this count, so
// it must not be zero.
float MovementHandler::BendItemCount() const {
    return itemsCountToReachMaxBendValue > 0.0f ? itemsCountToReachMaxBendValue : kDefaultBendItemCount;
}

// The callback is moved out first because the erasures destroy its slot. Entries after i shift
// down by one.
std::function<void()> MovementHandler::RemoveAt(size_t i) {
    std::function<void()> callback = std::move(_onCompleteActions[i]);
    itemObjs.erase(itemObjs.begin() + static_cast<std::ptrdiff_t>(i));
    _itemsNativeList.erase(_itemsNativeList.begin() + static_cast<std::ptrdiff_t>(i));
    _objectTransforms.erase(_objectTransforms.begin() + static_cast<std::ptrdiff_t>(i));
    _onCompleteActions.erase(_onCompleteActions.begin() + static_cast<std::ptrdiff_t>(i));
    _stackHolder.erase(_stackHolder.begin() + static_cast<std::ptrdiff_t>(i));
    return callback;
}

// Both record lists get the same starting record. A null holder still takes a slot, which keeps
// the indices aligned.
void MovementHandler::Append(const ItemObj& record, Transform* objectTrans, Transform* holder,
                             std::function<void()> onComplete) {
    itemObjs.push_back(record);
    _itemsNativeList.push_back(record);
    _objectTransforms.emplace_back(objectTrans);
    _stackHolder.emplace_back(holder);
    _onCompleteActions.push_back(std::move(onComplete));
}

void MovementHandler::CallBezierMove(Transform* objectTrans, Vector3 toPosition, Transform* stackHolder, float time,
                                     float delay, std::function<void()> onComplete, bool localMove, float height,
                                     bool linearMove, bool landedBezier) {
    if (!objectTrans) {
        AddOns::Debugger::LogError("A flight was asked for without an object to fly");
        return;
    }
    ValidateSettings();
    // The object's running flights end where the object stands; they are called back once
    // the new flight is in place, so a callback that starts yet another flight of the
    // object ends this one in turn and the object never has two.
    std::vector<std::function<void()>> ended;
    // Walking down keeps the unvisited indices valid while RemoveAt shifts the later ones. It also
    // collects the newest flight first, which is why the loop that calls back runs in reverse.
    for (size_t i = _objectTransforms.size(); i-- > 0;)
        if (_objectTransforms[i] == objectTrans) ended.push_back(RemoveAt(i));

    const Vector3 cur = PositionOf(*objectTrans, localMove);
    ItemObj r;
    if (landedBezier) {
        // From (0, 0, 0) to (10, 2, 0) with a landing time of 0.5 and a height of 3, p is (5, 1,
        // 0), the landing point (5, 2, 0) and the control point (2.5, 4.5, 0).
        const float l = Mathf::Clamp01(landedBezierLandingTime);
        const Vector3 p = cur + (toPosition - cur) * l;
        r.landingPoint = {p.x, toPosition.y, p.z};
        // The lift is over the interpolated height, not over the target's.
        r.midPoint = {(cur.x + p.x) / 2.0f, (cur.y + p.y) / 2.0f + p.y + height, (cur.z + p.z) / 2.0f};
    } else {
        // The path bends toward this control point without reaching it: from height 0 to 2 with a
        // lift of 3, the control point is at 5 and the path is at 3 halfway. ReAim replaces it
        // when there is a holder.
        r.midPoint = {(cur.x + toPosition.x) / 2.0f, toPosition.y + height, (cur.z + toPosition.z) / 2.0f};
    }
    r.startingPosition = cur;
    r.endingPosition = toPosition;
    // Delayed steps do not touch the copy in itemObjs, so ApplyAndFinish places the object here
    // until the delay has passed.
    r.targetPos = cur;
    r.duration = time;
    r.delay = delay;
    r.localMove = localMove;
    r.linearMove = linearMove;
    r.landedBezier = landedBezier;
    Append(r, objectTrans, stackHolder, std::move(onComplete));

    // Called back in the order the old flights were started.
    for (size_t i = ended.size(); i-- > 0;)
        if (ended[i]) ended[i]();
}

void MovementHandler::VerticalCurveMovement(Transform* objectTrans, Vector3 toPosition, float invertedPeak, float time,
                                            float delay, std::function<void()> onComplete, bool localMove,
                                            float scatter) {
    if (!objectTrans) {
        AddOns::Debugger::LogError("A flight was asked for without an object to fly");
        return;
    }
    const Vector3 cur = PositionOf(*objectTrans, localMove);
    ItemObj r;
    r.startingPosition = cur;
    r.midPoint = (cur + toPosition) * invertedPeak + Vector3{1, 0, 0} * scatter;
    r.endingPosition = toPosition;
    r.targetPos = Vector3::zero();
    r.landingPoint = Vector3::zero();
    r.duration = time;
    r.delay = delay;
    r.localMove = localMove;
    Append(r, objectTrans, transform(), std::move(onComplete));
}

void MovementHandler::EvaluateCurve(float t) {
    Debug::Log(text::Format("{0},,,,{1}", 0.36f, itemsSwingStopCurve.Evaluate(0.36f)));
}

void MovementHandler::Update() {
    StepFlights(Time::deltaTime());
}

// The order matters: ReAim and ApplyAndFinish dereference object transforms unchecked, so
// destroyed ones must go first, and the new aim must be in the records before the batch reads
// them.
void MovementHandler::StepFlights(float deltaTime) {
    DropDestroyedObjects();
    if (itemObjs.empty()) return;
    ReAim();
    BezierJob job;
    // These are raw pointers into both lists, so neither list may grow or shrink until the batch
    // is done.
    job.JobItemsArray = _itemsNativeList.data();
    job.mainThreadItems = itemObjs.data();
    job.settings = {&linearCurve, landedBezierLandingTime, afterLandDeltaTimeModifier};
    job.deltaTime = deltaTime;
    Jobs::ScheduleParallel(job, static_cast<int>(_itemsNativeList.size()), kFlightsPerSlice);
    ApplyAndFinish();
}

void MovementHandler::DropDestroyedObjects() {
    bool any = false;
    for (const Ref<Transform>& t : _objectTransforms)
        if (!t) any = true;
    if (!any) return;
    _finished.assign(_objectTransforms.size(), 0);
    for (size_t i = 0; i < _objectTransforms.size(); ++i)
        if (!_objectTransforms[i]) _finished[i] = 1;
    Compact();
}

void MovementHandler::ReAim() {
    const float l = Mathf::Clamp01(landedBezierLandingTime);
    for (size_t i = 0; i < _itemsNativeList.size(); ++i) {
        // Once the holder is gone, the flight carries on to the last end it was given.
        Transform* holder = _stackHolder[i].Get();
        if (!holder) continue;
        ItemObj& r = _itemsNativeList[i];
        const Vector3 h = holder->position();
        // Across the ground after the holder, at the height the flight was given.
        const Vector3 end{h.x, r.endingPosition.y, h.z};
        r.endingPosition = end;
        if (r.landedBezier) {
            const Vector3 cur = PositionOf(*_objectTransforms[i].Get(), r.localMove);
            // Measured from where the object is now, not from its start: at x 4 with the end at 10
            // and l at 0.5 it is 7, and it shifts as the object advances.
            r.landingPoint = cur + (end - cur) * l;
            r.midPoint = (r.startingPosition + r.landingPoint) / 2.0f;
        } else {
            r.landingPoint = Vector3::zero();
            r.midPoint = (r.startingPosition + end) / 2.0f + Vector3{0, kFollowLift, 0};
        }
    }
}

void MovementHandler::ApplyAndFinish() {
    const size_t n = itemObjs.size();
    _finished.assign(n, 0);
    _callbacks.clear();
    bool any = false;
    for (size_t i = n; i-- > 0;) {
        const ItemObj& r = itemObjs[i];
        Transform* t = _objectTransforms[i].Get();
        if (r.normalizedT < 1.0f) {
            Place(*t, r.localMove, r.targetPos);
            continue;
        }
        // The exact end, not targetPos, because the last step may have overshot with a normalizedT
        // above 1.
        Place(*t, r.localMove, r.endingPosition);
        _finished[i] = 1;
        any = true;
        if (_onCompleteActions[i]) _callbacks.push_back(std::move(_onCompleteActions[i]));
    }
    if (!any) return;
    Compact();
    // The lists are settled before any callback runs; a callback may start new flights.
    std::vector<std::function<void()>> callbacks;
    // The loop works on a local list because a callback that calls StepFlights could clear
    // _callbacks while it runs.
    callbacks.swap(_callbacks);
    for (auto& callback : callbacks) {
        try {
            callback();
        } catch (const std::exception& e) {
            Debug::LogException(e, "flight callback");
        }
    }
    callbacks.clear();
    if (_callbacks.empty()) _callbacks.swap(callbacks);  // keep the capacity for the next frame
}

// Closes the gaps in place and keeps the order: flags 0, 1, 0, 1, 0 move entry 2 to 1 and 4 to 2,
// then cut the lists to 3. _finished needs a flag for every flight, and callbacks still held by
// dropped flights are discarded uncalled.
void MovementHandler::Compact() {
    size_t w = 0;
    for (size_t i = 0; i < itemObjs.size(); ++i) {
        if (_finished[i]) continue;
        if (w != i) {
            itemObjs[w] = itemObjs[i];
            _itemsNativeList[w] = _itemsNativeList[i];
            _objectTransforms[w] = _objectTransforms[i];
            _onCompleteActions[w] = std::move(_onCompleteActions[i]);
            _stackHolder[w] = _stackHolder[i];
        }
        ++w;
    }
    itemObjs.resize(w);
    _itemsNativeList.resize(w);
    _objectTransforms.resize(w);
    _onCompleteActions.resize(w);
    _stackHolder.resize(w);
}
