#pragma once
// The plain types of the physics layer: layers and masks, query and force modes, body
// constraints, ray hits and contacts.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

class Collider;
class Rigidbody;
class GameObject;
class Transform;

// Whether a query sees trigger colliders. UseGlobal follows Physics::queriesHitTriggers.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

enum class ForceMode { Force = 0, Impulse = 1, VelocityChange = 2, Acceleration = 5 };

enum class RigidbodyConstraints : int {
    None = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = 14,
    FreezeRotation = 112,
    FreezeAll = 126,
};
constexpr RigidbodyConstraints operator|(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr RigidbodyConstraints operator&(RigidbodyConstraints a, RigidbodyConstraints b) {
    return static_cast<RigidbodyConstraints>(static_cast<int>(a) & static_cast<int>(b));
}
constexpr bool HasFlag(RigidbodyConstraints set, RigidbodyConstraints flag) {
    return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// A set of layers as bits (layer n is bit 1 << n). Layers have names that content sets.
struct LayerMask {
    int value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(int v) : value(v) {}
    constexpr operator int() const { return value; }
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value & (1 << layer)) != 0; }

    // The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> layerNames);
    // -1 for an unknown name.
    static int NameToLayer(std::string_view layerName);
    static std::string LayerToName(int layer);
    static void SetLayerName(int layer, std::string name);
};

// The nearest hit of a ray or sphere cast. The pointers are valid in the callback that
// made the query; keep a Ref to hold on longer.
struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0.0f;

    Rigidbody* rigidbody() const;
    Transform* transform() const;
    GameObject* gameObject() const;
};

struct ContactPoint {
    Vector3 point;
    // Points away from the other collider, towards this one.
    Vector3 normal;
    float separation = 0.0f;
    Collider* thisCollider = nullptr;
    Collider* otherCollider = nullptr;
};

// What a behaviour learns of a collision: the other side and the contacts.
struct Collision {
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    // The other side's rigid body object when it has one, else the other collider's object.
    GameObject* gameObject = nullptr;
    Transform* transform = nullptr;
    Vector3 relativeVelocity;
    Vector3 impulse;
    std::vector<ContactPoint> contacts;

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }
};
