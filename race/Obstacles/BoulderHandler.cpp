/*
 * Moves a boulder between three states: lying free, carried on a blade, and dropped for good.
 * Contacts subscribe the racer to shape-change callbacks and, for a deployed bulldozer, lead to
 * PickUp. From there either VehicleUpdated calls Release, which makes the boulder free again, or a
 * BoulderDropTrigger leads to Drop. isCollided is true from pick-up on and shuts out further
 * contacts; Release clears it, Drop does not.
 */
#include "race/Obstacles/BoulderHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "race/Obstacles/ObstacleRacers.h"
#include "race/Player/VehicleController.h"

namespace {
constexpr const char* kHandlerKey = "BoulderHandler.VehicleUpdated";

// The carry point on the bulldozer's blade: "BoulderPoint" under the art's second child.
Transform* CarryPoint(VehicleController* racer) {
    // The art list is indexed by the numeric value of the vehicle type, so the index and the entry
    // are checked first. GetChild(1) needs at least two children.
    size_t art = static_cast<size_t>(VehicleType::Bulldozer);
    if (art >= racer->vehicleArts.size() || !racer->vehicleArts[art]) return nullptr;
    Transform* t = racer->vehicleArts[art]->transform();
    if (t->childCount() < 2) return nullptr;
    return t->GetChild(1)->Find("BoulderPoint");
}
}  // namespace

// The shape alone is not enough: the bulldozer must also have finished initializing.
bool BoulderHandler::CanCarry(const VehicleController* racer) {
    return racer && racer->currentVehicleType == VehicleType::Bulldozer && racer->isBulldozerInitialized;
}

bool BoulderHandler::IsSubscribed(const VehicleController* racer) const {
    return std::any_of(_subscribed.begin(), _subscribed.end(),
                       [&](const Ref<VehicleController>& r) { return r.Get() == racer; });
}

// Counts only racers that still exist; a reference to a destroyed one may remain in the list.
int BoulderHandler::subscriptionCount() const {
    return static_cast<int>(
        std::count_if(_subscribed.begin(), _subscribed.end(), [](const Ref<VehicleController>& r) { return bool(r); }));
}

VehicleController* BoulderHandler::carrier() const {
    return _carrier.Get();
}

void BoulderHandler::OnEnable() {
    defaultLayer = gameObject()->layer();
}

void BoulderHandler::Start() {
    _rigidbody = GetComponent<Rigidbody>();
}

// The callbacks hold a plain pointer to this boulder, so they must be gone before it is.
void BoulderHandler::OnDestroy() {
    UnsubscribeAll();
}

void BoulderHandler::OnCollisionEnter(const Collision& collision) {
    VehicleController* racer = ObstacleRacers::Above(collision);
    if (!racer || isCollided) return;
    currentVehicleController = racer;
    Subscribe(racer);
    if (CanCarry(racer)) PickUp(racer);
    Debug::Log("Check!");
}

// Catches a racer that was already touching when it became a bulldozer or finished deploying;
// OnCollisionEnter does not come again for that contact.
void BoulderHandler::OnCollisionStay(const Collision& collision) {
    VehicleController* racer = ObstacleRacers::Above(collision);
    if (!racer || isCollided || !CanCarry(racer)) return;
    currentVehicleController = racer;
    Subscribe(racer);
    PickUp(racer);
}

void BoulderHandler::OnTriggerEnter(Collider& other) {
    // Reacts only while carried and only to the marked trigger, and isTriggered keeps the drop
    // from running twice.
    if (isTriggered || !_carrier || !other.GetComponent<BoulderDropTrigger>()) return;
    Drop();
}

void BoulderHandler::Subscribe(VehicleController* racer) {
    if (IsSubscribed(racer)) return;
    _subscribed.push_back(racer);
    Ref<VehicleController> who = racer;
    // Registered under this object and kHandlerKey, the same pair that Unsubscribe and
    // UnsubscribeAll remove by. The racer is held as a Ref and tested, so a destroyed one is not
    // passed on.
    racer->UpdateVehicleEvent.Add(this, kHandlerKey, [this, who] {
        if (who) VehicleUpdated(who.Get());
    });
}

void BoulderHandler::Unsubscribe(VehicleController* racer) {
    auto it = std::find_if(_subscribed.begin(), _subscribed.end(),
                           [&](const Ref<VehicleController>& r) { return r.Get() == racer; });
    if (it == _subscribed.end()) return;
    racer->UpdateVehicleEvent.Remove(this, kHandlerKey);
    _subscribed.erase(it);
}

void BoulderHandler::UnsubscribeAll() {
    for (const Ref<VehicleController>& r : _subscribed)
        if (r) r->UpdateVehicleEvent.Remove(this, kHandlerKey);
    _subscribed.clear();
}

void BoulderHandler::PickUp(VehicleController* racer) {
    Transform* point = CarryPoint(racer);
    // Nothing has been changed yet at this point, and isCollided is still false, so a lasting
    // contact tries again.
    if (!point) {
        Debug::LogWarning("The bulldozer has no BoulderPoint to carry the boulder on");
        return;
    }
    // As a trigger the boulder no longer pushes against the bulldozer, yet it can still report
    // entering the drop zone.
    if (auto* c = GetComponent<Collider>()) c->SetIsTrigger(true);
    if (Rigidbody* rb = _rigidbody.Get() ? _rigidbody.Get() : GetComponent<Rigidbody>()) {
        rb->SetMass(0.1f);
        rb->SetConstraints(RigidbodyConstraints::None);
        // It rides on the blade: the carrier moves it.
        rb->SetIsKinematic(true);
    }
    Transform* blade = point->parent();
    // The world position is kept, so the boulder glides from where it lay. With the carry point's
    // parent as its own parent, the point's local position and rotation serve directly as targets.
    transform()->SetParent(blade, true);
    gameObject()->SetLayer(point->gameObject()->layer());
    Tweens::Kill(transform());
    Tweens::MoveLocal(transform(), point->localPosition(), kCarryTime);
    Quaternion target = point->localRotation();
    Transform* self = transform();
    // Each step turns from the current rotation, not the starting one, so the turn closes in
    // faster than k rises; at k = 1 it lands on the target. SetTarget ties this tween to the
    // transform, so that Tweens::Kill on the transform covers it too.
    Tweens::Value(0.0f, 1.0f, kCarryTime, [self, target](float k) {
        self->SetLocalRotation(Quaternion::Slerp(self->localRotation(), target, k));
    }).SetTarget(self);
    _carrier = racer;
    isCollided = true;
}

void BoulderHandler::VehicleUpdated(VehicleController* racer) {
    // Becoming a bulldozer keeps the subscription and causes no push; the ongoing contact then
    // handles the pick-up.
    if (racer->currentVehicleType == VehicleType::Bulldozer) return;
    if (_carrier.Get() == racer) {
        // The boulder falls off the blade and lies free somewhere else: the racers that
        // touched it where it was are no longer held up by it. A new touch subscribes again.
        Release();
        UnsubscribeAll();
    } else {
        // Only the racer that changed is pushed back, once; a new touch subscribes it again.
        Unsubscribe(racer);
    }
    // The target is counted from where the racer is now: at z = 50 it slides to 49 in half a
    // second.
    ObstacleRacers::PushBackTo(*racer, racer->transform()->position().z - kPushBack, kPushBackTime);
}

void BoulderHandler::Release() {
    // A carry tween still running would go on pulling the boulder towards the blade's local
    // position after it has been detached.
    Tweens::Kill(transform());
    transform()->SetRotation(Quaternion::identity());
    transform()->SetParent(nullptr, true);
    if (auto* c = GetComponent<Collider>()) c->SetIsTrigger(false);
    gameObject()->SetLayer(kFreeLayer);
    if (Rigidbody* rb = _rigidbody.Get()) rb->SetIsKinematic(false);
    _carrier = nullptr;
    isCollided = false;
}

void BoulderHandler::Drop() {
    isTriggered = true;
    if (auto* c = GetComponent<Collider>()) c->SetEnabled(false);
    Rigidbody* rb = _rigidbody.Get();
    if (rb) rb->SetUseGravity(false);
    Tweens::Kill(transform());
    Vector3 target = destination ? destination->position() : transform()->position();
    // For example, a boulder at (2, 1, 30) with its destination at (0, -3, 32) moves to (2, -3,
    // 32). Without a destination it stays where it was released.
    Vector3 to{transform()->position().x, target.y, target.z};
    Transform* self = transform();
    Ref<Rigidbody> body = rb;
    // Frozen only once the move has ended. The Ref covers a body destroyed in the meantime.
    Tweens::Move(self, to, kDropTime).OnComplete([body] {
        if (body) body->SetConstraints(RigidbodyConstraints::FreezeAll);
    });
    transform()->SetRotation(Quaternion::identity());
    transform()->SetParent(nullptr, true);
    _carrier = nullptr;
    // Dropped for good: no racer's shape change concerns it any more.
    UnsubscribeAll();
}
