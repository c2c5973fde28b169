/*
 * Answers the static physics and layer calls from one settings object, reached through S().
 * Raycast and SphereCast go to the query service when one is set and otherwise to the World
 * variants, which ask PhysicsWorld. Gravity and matrix changes are stored first and then announced
 * to the world if it exists, so they can be made before there is one.
 */
#include "engine/physics/Physics.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

using engine::detail::PhysicsWorld;

namespace {
struct PhysicsSettings {
    Vector3 gravity{0.0f, -9.81f, 0.0f};
    bool queriesHitTriggers = false;
    std::array<uint32_t, 32> ignored{};  // bit j of entry i: layers i and j do not collide
    IPhysicsQueries* queries = nullptr;
    std::array<std::string, 32> layerNames{};
};
// The local static is built on the first call, so static initialisers in other source files can
// use it whatever order they run in.
PhysicsSettings& S() {
    static PhysicsSettings s;
    return s;
}
void DefaultLayerNames() {
    auto& n = S().layerNames;
    n.fill({});
    n[0] = "Default";
    n[1] = "TransparentFX";
    n[2] = "Ignore Raycast";
    n[4] = "Water";
    n[5] = "UI";
}
StaticReset resetPhysicsSettings([] {
    // Assigning fresh settings also drops the query service and empties the names, so the default
    // names must be filled in afterwards.
    S() = PhysicsSettings{};
    DefaultLayerNames();
});
bool ValidLayer(int l) {
    return l >= 0 && l < 32;
}
bool HitTriggers(QueryTriggerInteraction q) {
    // Collide and Ignore override the global setting; it is read only for UseGlobal, at the time
    // of the query.
    return q == QueryTriggerInteraction::Collide || (q == QueryTriggerInteraction::UseGlobal && S().queriesHitTriggers);
}
}  // namespace

// [ray hits]

Rigidbody* RaycastHit::rigidbody() const {
    return collider ? collider->attachedRigidbody() : nullptr;
}
Transform* RaycastHit::transform() const {
    // The body's transform comes first, so for a collider on a child of a rigid body this is not
    // the transform of gameObject(), which stays with the collider's own object.
    if (Rigidbody* rb = rigidbody()) return rb->transform();
    return collider ? collider->transform() : nullptr;
}
GameObject* RaycastHit::gameObject() const {
    return collider ? collider->gameObject() : nullptr;
}

// [layers]

int LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
    int mask = 0;
    for (std::string_view n : layerNames) {
        int layer = NameToLayer(n);
        // An unknown name gives -1, which must not reach the shift. "Default" and "Water" give 1 |
        // 16 = 17.
        if (layer >= 0) mask |= 1 << layer;
    }
    return mask;
}

int LayerMask::NameToLayer(std::string_view layerName) {
    // An empty name at layer 0 stands for a table not filled yet, so layer 0 needs a name for the
    // others to last.
    if (S().layerNames[0].empty()) DefaultLayerNames();
    // Unnamed layers hold empty strings, so an empty name is refused rather than matched to one of
    // them. When two layers share a name, the lower one is returned.
    for (int i = 0; i < 32; ++i)
        if (!layerName.empty() && S().layerNames[static_cast<size_t>(i)] == layerName) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (S().layerNames[0].empty()) DefaultLayerNames();
    return ValidLayer(layer) ? S().layerNames[static_cast<size_t>(layer)] : std::string();
}

void LayerMask::SetLayerName(int layer, std::string name) {
    // The defaults go in before the new name; filled in later, they would wipe it.
    if (S().layerNames[0].empty()) DefaultLayerNames();
    if (ValidLayer(layer)) S().layerNames[static_cast<size_t>(layer)] = std::move(name);
}

// [queries]

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    if (S().queries) return S().queries->Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
    return WorldRaycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, triggers);
}

bool Physics::SphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                         int layerMask, QueryTriggerInteraction triggers) {
    if (S().queries) return S().queries->SphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
    return WorldSphereCast(origin, radius, direction, hit, maxDistance, layerMask, triggers);
}

Collider* Physics::RaycastCollider(Vector3 origin, Vector3 direction, float maxDistance, int layerMask,
                                   QueryTriggerInteraction triggers) {
    // The service has no query for the collider alone, so a full raycast is made and the rest of
    // the hit dropped.
    if (S().queries) {
        RaycastHit hit;
        return S().queries->Raycast(origin, direction, hit, maxDistance, layerMask, triggers) ? hit.collider : nullptr;
    }
    return PhysicsWorld::Get().RaycastCollider(origin, direction, maxDistance, layerMask, HitTriggers(triggers));
}

bool Physics::WorldRaycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    // Cleared first, so that a miss does not leave the values of the caller's earlier hit.
    hit = {};
    return PhysicsWorld::Get().Raycast(origin, direction, hit, maxDistance, layerMask, HitTriggers(triggers));
}

bool Physics::WorldSphereCast(Vector3 origin, float radius, Vector3 direction, RaycastHit& hit, float maxDistance,
                              int layerMask, QueryTriggerInteraction triggers) {
    hit = {};
    return PhysicsWorld::Get().SphereCast(origin, radius, direction, hit, maxDistance, layerMask,
                                          HitTriggers(triggers));
}

void Physics::SetQueries(IPhysicsQueries* service) {
    // Only the pointer is kept: the service must outlive its use here, until another or null is
    // set.
    S().queries = service;
}

// [settings]

Vector3 Physics::gravity() {
    return S().gravity;
}

void Physics::SetGravity(Vector3 g) {
    S().gravity = g;
    if (auto* w = PhysicsWorld::IfExists()) w->GravityChanged();
}

bool Physics::queriesHitTriggers() {
    return S().queriesHitTriggers;
}
void Physics::SetQueriesHitTriggers(bool value) {
    S().queriesHitTriggers = value;
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    // Both the shift and the array index below need a layer in 0..31.
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Debug::LogError("IgnoreLayerCollision: layers must be in 0..31");
        return;
    }
    // Both entries are written, so the matrix stays symmetric and either order of layers reads the
    // same. Ignoring 2 and 5 sets bit 5 of entry 2 and bit 2 of entry 5.
    auto& m = S().ignored;
    uint32_t b1 = 1u << layer1, b2 = 1u << layer2;
    if (ignore) {
        m[static_cast<size_t>(layer1)] |= b2;
        m[static_cast<size_t>(layer2)] |= b1;
    } else {
        m[static_cast<size_t>(layer1)] &= ~b2;
        m[static_cast<size_t>(layer2)] &= ~b1;
    }
    if (auto* w = PhysicsWorld::IfExists()) w->MatrixChanged();
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) return false;
    return (S().ignored[static_cast<size_t>(layer1)] & (1u << layer2)) != 0;
}

void Physics::SyncTransforms() {
    PhysicsWorld::Get().Sync();
}
