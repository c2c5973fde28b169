/*
 * Ties colliders to the physics world: enabling adds a collider, disabling or destroying it takes
 * it out, and each dimension setter stores its value before ShapeChanged passes the news on. Only
 * OnEnable asks for the world with Get; the other paths use IfExists and do nothing when there is
 * no world.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/PhysicsWorld.h"

using engine::detail::PhysicsWorld;

// The subclass part is already destroyed here, so nothing called from this point may use
// shapeType().
Collider::~Collider() {
    if (_rec)
        if (auto* w = PhysicsWorld::IfExists()) w->Remove(this, false);
}

void Collider::SetIsTrigger(bool value) {
    // TriggerChanged runs only when the value really changes.
    if (_isTrigger == value) return;
    _isTrigger = value;
    if (auto* w = PhysicsWorld::IfExists()) w->TriggerChanged(this);
}

Rigidbody* Collider::attachedRigidbody() const {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->BodyOf(this) : nullptr;
}

void Collider::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void Collider::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) w->Remove(this, true);
}

void Collider::ShapeChanged() {
    if (auto* w = PhysicsWorld::IfExists()) w->ShapeChanged(this);
}

void BoxCollider::SetCenter(Vector3 c) {
    _center = c;
    ShapeChanged();
}
void BoxCollider::SetSize(Vector3 s) {
    _size = s;
    ShapeChanged();
}
void SphereCollider::SetCenter(Vector3 c) {
    _center = c;
    ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
    _radius = r;
    ShapeChanged();
}
void CapsuleCollider::SetCenter(Vector3 c) {
    _center = c;
    ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
    _radius = r;
    ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
    _height = h;
    ShapeChanged();
}
void CapsuleCollider::SetDirection(int axis) {
    _direction = axis;
    ShapeChanged();
}
void MeshCollider::SetSharedMesh(MeshRef mesh) {
    _mesh = std::move(mesh);
    ShapeChanged();
}
void MeshCollider::SetConvex(bool value) {
    _convex = value;
    ShapeChanged();
}
