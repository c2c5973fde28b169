#pragma once
// Collision shapes. A collider takes its object's layer and scale (a scale of zero on
// any axis means no collider). Colliders under a rigid body move with it: the solid ones
// form one compound body, triggers follow it. Enabled, active colliders take part.

#include <memory>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/render/Mesh.h"

class Rigidbody;
namespace engine::detail {
struct ColliderRec;
class PhysicsWorld;
}  // namespace engine::detail

class Collider : public Behaviour {
public:
    enum class ShapeType { Box, Sphere, Capsule, Mesh };

    ~Collider() override;

    bool isTrigger() const { return _isTrigger; }
    // Switchable at run time; a touching pair then ends and begins anew in its new kind.
    void SetIsTrigger(bool value);
    // The registered rigid body this collider moves with, or null.
    Rigidbody* attachedRigidbody() const;

    virtual ShapeType shapeType() const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Subclasses call this when a dimension changes.
    void ShapeChanged();

private:
    friend class engine::detail::PhysicsWorld;
    bool _isTrigger = false;
    engine::detail::ColliderRec* _rec = nullptr;
};

class BoxCollider : public Collider {
public:
    ShapeType shapeType() const override { return ShapeType::Box; }
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c);
    Vector3 size() const { return _size; }
    void SetSize(Vector3 s);

private:
    Vector3 _center;
    Vector3 _size = Vector3::one();
};

class SphereCollider : public Collider {
public:
    ShapeType shapeType() const override { return ShapeType::Sphere; }
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c);
    float radius() const { return _radius; }
    void SetRadius(float r);

private:
    Vector3 _center;
    float _radius = 0.5f;
};

// Axis: 0 along x, 1 along y, 2 along z. Height includes both caps.
class CapsuleCollider : public Collider {
public:
    ShapeType shapeType() const override { return ShapeType::Capsule; }
    Vector3 center() const { return _center; }
    void SetCenter(Vector3 c);
    float radius() const { return _radius; }
    void SetRadius(float r);
    float height() const { return _height; }
    void SetHeight(float h);
    int direction() const { return _direction; }
    void SetDirection(int axis);

private:
    Vector3 _center;
    float _radius = 0.5f;
    float _height = 2.0f;
    int _direction = 1;
};

// A triangle mesh. Under a rigid body, or when convex, its convex hull is used.
class MeshCollider : public Collider {
public:
    ShapeType shapeType() const override { return ShapeType::Mesh; }
    MeshRef sharedMesh() const { return _mesh; }
    void SetSharedMesh(MeshRef mesh);
    bool convex() const { return _convex; }
    void SetConvex(bool value);

private:
    MeshRef _mesh;
    bool _convex = false;
};
