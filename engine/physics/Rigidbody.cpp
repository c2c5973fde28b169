/*
 * Keeps a body's settings in its own fields and forwards changes to the physics world if one
 * exists. Enabling the body builds the world when needed and joins it; disabling or destroying the
 * body leaves it. Pose getters and moves use the simulation once the body has a record there, and
 * the transform before that.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"

using engine::detail::PhysicsWorld;

Rigidbody::~Rigidbody() {
    // IfExists rather than Get, so that destroying a body never builds a world.
    if (_rec)
        if (auto* w = PhysicsWorld::IfExists()) w->Remove(this);
}

void Rigidbody::Changed() {
    if (auto* w = PhysicsWorld::IfExists()) w->SettingsChanged(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (_isKinematic == value) return;
    _isKinematic = value;
    Changed();
}

void Rigidbody::SetUseGravity(bool value) {
    if (_useGravity == value) return;
    _useGravity = value;
    Changed();
}

void Rigidbody::SetMass(float value) {
    // Clamped before the comparison: 0 and -5 both become 1e-7, so setting one after the other
    // reports a single change.
    value = std::max(value, 1e-7f);
    if (_mass == value) return;
    _mass = value;
    Changed();
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    if (_constraints == value) return;
    _constraints = value;
    Changed();
}

Vector3 Rigidbody::velocity() const {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->Velocity(this) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 v) {
    // Stored even without a world, so that velocity() can still return it.
    _velocity = v;
    if (auto* w = PhysicsWorld::IfExists()) w->SetVelocity(this, v);
}

Vector3 Rigidbody::angularVelocity() const {
    auto* w = PhysicsWorld::IfExists();
    return w ? w->AngularVelocity(this) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 v) {
    _angularVelocity = v;
    if (auto* w = PhysicsWorld::IfExists()) w->SetAngularVelocity(this, v);
}

Vector3 Rigidbody::position() const {
    auto* w = PhysicsWorld::IfExists();
    return w && _rec ? w->Position(this) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    auto* w = PhysicsWorld::IfExists();
    return w && _rec ? w->Rotation(this) : transform()->rotation();
}

void Rigidbody::SetPosition(Vector3 p) {
    transform()->SetPosition(p);
}

void Rigidbody::SetRotation(Quaternion q) {
    transform()->SetRotation(q);
}

void Rigidbody::MovePosition(Vector3 p) {
    auto* w = PhysicsWorld::IfExists();
    // With no record there is no simulated body to move, so the transform jumps at once.
    if (w && _rec)
        w->MovePosition(this, p);
    else
        transform()->SetPosition(p);
}

void Rigidbody::MoveRotation(Quaternion q) {
    auto* w = PhysicsWorld::IfExists();
    if (w && _rec)
        w->MoveRotation(this, q);
    else
        transform()->SetRotation(q);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Without a world the force is dropped, not kept for later.
    if (auto* w = PhysicsWorld::IfExists()) w->AddForce(this, force, mode);
}

void Rigidbody::OnEnable() {
    PhysicsWorld::Get().Add(this);
}

void Rigidbody::OnDisable() {
    if (auto* w = PhysicsWorld::IfExists()) w->Remove(this);
}
