/*
 * Gathers world-space triangles from colliders or rendered meshes and hands them to NavWorld to
 * build the navigation mesh. BuildNavMesh picks the objects, Included applies modifiers and
 * layers, and Geometry merges the shapes into one vertex and index list. The surface's id goes
 * along with the build, so that destroying the surface clears only a mesh it owns.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/log/Debug.h"
#include "engine/math/Matrix4x4.h"
#include "engine/navigation/NavMeshModifier.h"
#include "engine/navigation/NavWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/Renderer.h"

namespace {

// One shared list for all shapes; triangles holds three indices into vertices for each face.
struct Geometry {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;

    void Add(const Mesh& mesh, const Matrix4x4& m) {
        // Mesh indices start at 0, so they are shifted by the vertices already present: after a
        // mesh of 24 vertices, index 2 becomes 26.
        int base = static_cast<int>(vertices.size());
        for (const Vector3& p : mesh.vertices)
            vertices.push_back(m.MultiplyPoint3x4(p));
        // A mirroring scale turns the winding over; the walkable side must stay up.
        Vector3 c0{m.m[0][0], m.m[0][1], m.m[0][2]}, c1{m.m[1][0], m.m[1][1], m.m[1][2]},
            c2{m.m[2][0], m.m[2][1], m.m[2][2]};
        // The triple product of the axis columns is the determinant of the 3x3 part. A scale of
        // (-1, 1, 1) gives -1, so b and c are swapped below.
        bool mirrored = Vector3::Dot(c0, Vector3::Cross(c1, c2)) < 0.0f;
        const int n = static_cast<int>(mesh.vertices.size());
        // Testing i + 2 skips an incomplete last triangle and, unlike subtracting from an unsigned
        // size, also works for an empty list.
        for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
            int a = mesh.triangles[i], b = mesh.triangles[i + 1], c = mesh.triangles[i + 2];
            // Drops a triangle whose indices fall outside its own mesh; after the shift they could
            // point into another shape's vertices.
            if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
            if (mirrored) std::swap(b, c);
            triangles.insert(triangles.end(), {base + a, base + b, base + c});
        }
    }
};

// The nearest modifier on the object or above it decides; otherwise its layer does.
bool Included(const GameObject& go, LayerMask mask) {
    // Starts at the object itself, so its own modifier beats a parent's, and the first one found
    // overrides the layer mask. Without one, only the object's own layer counts, not its parents'.
    for (Transform* t = go.transform(); t; t = t->parent())
        if (auto* m = t->gameObject()->GetComponent<NavMeshModifier>()) return !m->ignoreFromBuild;
    return mask.Contains(go.layer());
}

bool HasZeroScale(const Transform& t) {
    Vector3 s = t.lossyScale();
    return s.x == 0.0f || s.y == 0.0f || s.z == 0.0f;
}

// Spheres and capsules go in as the engine's primitive meshes of their size: voxels
// make any finer shape pointless.
void AddCollider(const Collider& c, Geometry& g) {
    // Multiplied on the left below, so a shape is first sized and placed in the collider's local
    // space and then taken to the world.
    Matrix4x4 world = c.transform()->localToWorldMatrix();
    switch (c.shapeType()) {
        case Collider::ShapeType::Box: {
            const auto& box = static_cast<const BoxCollider&>(c);
            g.Add(*Mesh::Primitive(PrimitiveType::Cube),
                  world * Matrix4x4::TRS(box.center(), Quaternion::identity(), box.size()));
            break;
        }
        case Collider::ShapeType::Sphere: {
            const auto& sphere = static_cast<const SphereCollider&>(c);
            // The primitive is scaled by the diameter: radius 0.5 gives a scale of 1.
            float d = 2.0f * sphere.radius();
            g.Add(*Mesh::Primitive(PrimitiveType::Sphere),
                  world * Matrix4x4::TRS(sphere.center(), Quaternion::identity(), {d, d, d}));
            break;
        }
        case Collider::ShapeType::Capsule: {
            const auto& capsule = static_cast<const CapsuleCollider&>(c);
            // Height is halved below to fit the primitive: a height of 3 gives a y scale of 1.5
            // and so 3 units. The rotation acts after that scale, so the long side ends up along
            // axis.
            float d = 2.0f * capsule.radius();
            Vector3 axis = capsule.direction() == 0   ? Vector3::right()
                           : capsule.direction() == 2 ? Vector3::forward()
                                                      : Vector3::up();
            // The primitive capsule is 2 high along y.
            g.Add(*Mesh::Primitive(PrimitiveType::Capsule),
                  world * Matrix4x4::TRS(capsule.center(), Quaternion::FromToRotation(Vector3::up(), axis),
                                         {d, capsule.height() * 0.5f, d}));
            break;
        }
        case Collider::ShapeType::Mesh: {
            const auto& mesh = static_cast<const MeshCollider&>(c);
            if (mesh.sharedMesh()) g.Add(*mesh.sharedMesh(), world);
            break;
        }
    }
}

}  // namespace

void NavMeshSurface::Awake() {
    if (buildOnAwake) BuildNavMesh();
}

void NavMeshSurface::OnDestroy() {
    // A mesh built since by another surface stays in place.
    engine::detail::NavWorld::Get().ClearIfOwnedBy(id());
}

bool NavMeshSurface::BuildNavMesh() {
    Geometry g;
    if (useGeometry == GeometryType::PhysicsColliders) {
        std::vector<Collider*> colliders = collectObjects == CollectObjects::All
                                               ? FindObjectsOfType<Collider>()
                                               : gameObject()->GetComponentsInChildren<Collider>();
        // Triggers do not block movement, so they stay out, as do inactive colliders and those
        // flattened by a zero scale on some axis.
        for (Collider* c : colliders)
            if (c->isActiveAndEnabled() && !c->isTrigger() && !HasZeroScale(*c->transform()) &&
                Included(*c->gameObject(), layerMask))
                AddCollider(*c, g);
    } else {
        std::vector<MeshRenderer*> renderers = collectObjects == CollectObjects::All
                                                   ? FindObjectsOfType<MeshRenderer>()
                                                   : gameObject()->GetComponentsInChildren<MeshRenderer>();
        for (MeshRenderer* r : renderers) {
            auto* filter = r->GetComponent<MeshFilter>();
            // The filter is tested before its mesh is read, since a renderer's object may lack
            // one.
            if (r->isActiveAndEnabled() && filter && filter->sharedMesh && Included(*r->gameObject(), layerMask))
                g.Add(*filter->sharedMesh, r->transform()->localToWorldMatrix());
        }
    }
    // Stored before the empty check, so a failed search leaves a count of 0 and not the previous
    // one.
    _sourceTriangles = static_cast<int>(g.triangles.size() / 3);
    if (g.triangles.empty()) {
        // A build that finds nothing also removes the old mesh, so agents do not go on walking on
        // outdated ground.
        engine::detail::NavWorld::Get().Clear();
        Debug::LogError("NavMeshSurface '" + GetName() + "' found no walkable geometry");
        return false;
    }
    return engine::detail::NavWorld::Get().Build(g.vertices, g.triangles, settings, id());
}
