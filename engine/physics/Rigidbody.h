#pragma once
// A simulated body. Dynamic bodies fall and are pushed by contacts; kinematic bodies
// are moved by the game only. Settings made before the body joins the world are kept
// and applied when it does.

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine::detail {
struct BodyRec;
class PhysicsWorld;
}  // namespace engine::detail

class Rigidbody : public Component {
public:
    ~Rigidbody() override;

    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool value);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool value);
    // At least 1e-7, as a body without mass cannot be simulated.
    float mass() const { return _mass; }
    void SetMass(float value);
    RigidbodyConstraints constraints() const { return _constraints; }
    void SetConstraints(RigidbodyConstraints value);

    Vector3 velocity() const;
    void SetVelocity(Vector3 v);
    Vector3 angularVelocity() const;  // radians per second
    void SetAngularVelocity(Vector3 v);

    // The body's pose in the simulation (the transform's until the body has stepped).
    Vector3 position() const;
    Quaternion rotation() const;
    // Teleports the body (and its transform).
    void SetPosition(Vector3 p);
    void SetRotation(Quaternion q);
    // The body reaches the pose in the next step; gravity and contacts still act on a
    // dynamic body. The last request of a step wins.
    void MovePosition(Vector3 p);
    void MoveRotation(Quaternion q);

    // Ignored on kinematic bodies.
    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::detail::PhysicsWorld;
    void Changed();

    bool _isKinematic = false;
    bool _useGravity = true;
    float _mass = 1.0f;
    RigidbodyConstraints _constraints = RigidbodyConstraints::None;
    Vector3 _velocity;
    Vector3 _angularVelocity;
    engine::detail::BodyRec* _rec = nullptr;
};
