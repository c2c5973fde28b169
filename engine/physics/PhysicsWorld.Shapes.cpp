// Bullet shapes from collider settings, at the scale the collider's object has.

#include "engine/physics/PhysicsWorld.Internal.h"

#include <algorithm>

namespace engine::detail {

// Turns a collider's settings into a Bullet shape that already carries the object's scale. Box,
// sphere and capsule shapes are built around their own origin, so callers scale the collider's
// centre and add it to the pose, while mesh vertices carry their own offset and get a zero centre.
// The collider record owns the shape and, for triangle meshes, the arrays that Bullet reads from,
// and the shape points back to the record. A mesh without usable data leaves the record with no
// shape, which callers test for.
Vector3 PhysicsWorld::Impl::CenterOf(const Collider& c) {
    switch (c.shapeType()) {
        case Collider::ShapeType::Box:
            return static_cast<const BoxCollider&>(c).center();
        case Collider::ShapeType::Sphere:
            return static_cast<const SphereCollider&>(c).center();
        case Collider::ShapeType::Capsule:
            return static_cast<const CapsuleCollider&>(c).center();
        case Collider::ShapeType::Mesh:
            return {};
    }
    return {};
}

// Builds the shape at the given scale; convexOnly for children of bodies.
void PhysicsWorld::Impl::BuildShape(ColliderRec& r, Vector3 scale, bool convexOnly) {
    // The old shape goes first because a triangle mesh shape refers to meshArray.
    r.shape.reset();
    r.meshArray.reset();
    // Sizes take the absolute scale, since a mirrored object is still as large; the mesh case uses
    // the signed scale so that its vertices really mirror.
    Vector3 s = Abs(scale);
    const Collider& c = *r.collider;
    switch (c.shapeType()) {
        case Collider::ShapeType::Box: {
            Vector3 half = Vector3::Scale(Abs(static_cast<const BoxCollider&>(c).size()), s) * 0.5f;
            auto box = std::make_unique<btBoxShape>(ToBt(half));
            float smallest = std::min({half.x, half.y, half.z});
            // The margin stays within half the thinnest half extent: a half extent of 0.02 gives
            // 0.01, 0.5 gives the cap of 0.04, and a flat box gives 1e-4.
            box->setMargin(std::min(0.04f, std::max(smallest * 0.5f, 1e-4f)));
            r.shape = std::move(box);
            break;
        }
        case Collider::ShapeType::Sphere: {
            // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, 3)
            // becomes 1.5.
            float radius = static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z});
            r.shape = std::make_unique<btSphereShape>(std::max(radius, 1e-4f));
            break;
        }
        case Collider::ShapeType::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            int axis = Mathf::Clamp(cap.direction(), 0, 2);
            float along = axis == 0 ? s.x : (axis == 1 ? s.y : s.z);
            float across = axis == 0 ? std::max(s.y, s.z) : (axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
            float radius = std::max(cap.radius() * across, 1e-4f);
            // The collider's height includes both caps but Bullet wants only the cylinder: height
            // 2 with radius 0.5 leaves 1. Height 1 with radius 1 would be negative, so it becomes
            // 0, a sphere.
            float cylinder = std::max(cap.height() * along - 2.0f * radius, 0.0f);
            if (axis == 0)
                r.shape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
            else if (axis == 1)
                r.shape = std::make_unique<btCapsuleShape>(radius, cylinder);
            else
                r.shape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        case Collider::ShapeType::Mesh: {
            const auto& mc = static_cast<const MeshCollider&>(c);
            MeshRef mesh = mc.sharedMesh();
            if (!mesh || mesh->vertices.empty()) break;
            if (convexOnly || mc.convex() || mesh->triangles.size() < 3) {
                auto hull = std::make_unique<btConvexHullShape>();
                for (const Vector3& v : mesh->vertices)
                    hull->addPoint(ToBt(Vector3::Scale(v, scale)), false);
                // Points were added with false, which skips the bounds, so they are computed once
                // here.
                hull->recalcLocalAabb();
                hull->setMargin(0.01f);
                r.shape = std::move(hull);
            } else {
                r.meshVertices.clear();
                for (const Vector3& v : mesh->vertices) {
                    Vector3 p = Vector3::Scale(v, scale);
                    r.meshVertices.insert(r.meshVertices.end(), {p.x, p.y, p.z});
                }
                int vertexCount = static_cast<int>(mesh->vertices.size());
                r.meshIndices.clear();
                // An incomplete triple at the end is dropped: 7 indices give 2 triangles.
                for (size_t i = 0; i + 2 < mesh->triangles.size(); i += 3) {
                    int a = mesh->triangles[i], b = mesh->triangles[i + 1], d = mesh->triangles[i + 2];
                    if (a < 0 || b < 0 || d < 0 || a >= vertexCount || b >= vertexCount || d >= vertexCount)
                        continue;  // a damaged index never reaches Bullet
                    r.meshIndices.insert(r.meshIndices.end(), {a, b, d});
                }
                if (r.meshIndices.empty()) break;
                // Bullet keeps pointers into meshIndices and meshVertices instead of copying them,
                // so neither vector may change while this shape lives.
                r.meshArray = std::make_unique<btTriangleIndexVertexArray>(
                    static_cast<int>(r.meshIndices.size() / 3), r.meshIndices.data(), 3 * static_cast<int>(sizeof(int)),
                    vertexCount, r.meshVertices.data(), 3 * static_cast<int>(sizeof(btScalar)));
                r.shape = std::make_unique<btBvhTriangleMeshShape>(r.meshArray.get(), true);
            }
            break;
        }
    }
    // CompoundChildFilter gets from a child shape back to its collider record through this
    // pointer.
    if (r.shape) r.shape->setUserPointer(&r);
    r.shapeDirty = false;
}

}  // namespace engine::detail
