/*
 * Builds the six primitive shapes as vertex and triangle lists and measures a mesh's bounding box.
 * The cube, plane and quad consist of separate four-cornered faces; the sphere, capsule and
 * cylinder turn a profile round the y axis. Primitive builds all six on its first call and then
 * hands out the shared copies.
 */
#include "engine/render/Mesh.h"

#include <array>

#include "engine/math/Mathf.h"

void Mesh::GetBounds(Vector3& min, Vector3& max) const {
    if (vertices.empty()) {
        min = max = Vector3::zero();
        return;
    }
    // Starting from a vertex rather than from zero keeps the origin out of the box of a mesh that
    // lies away from it.
    min = max = vertices.front();
    for (const Vector3& v : vertices) {
        min = Vector3::Min(min, v);
        max = Vector3::Max(max, v);
    }
}

namespace {
// Each face gets four vertices of its own, so the cube has 24. base is read before the insert, and
// both triangles keep the order of the corners.
void AddQuad(Mesh& m, Vector3 a, Vector3 b, Vector3 c, Vector3 d) {
    int base = static_cast<int>(m.vertices.size());
    m.vertices.insert(m.vertices.end(), {a, b, c, d});
    m.triangles.insert(m.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

Mesh MakeCube() {
    Mesh m;
    m.name = "Cube";
    const float h = 0.5f;
    // Each face: corners clockwise seen from outside.
    AddQuad(m, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h});  // back (-z)
    AddQuad(m, {h, -h, h}, {h, h, h}, {-h, h, h}, {-h, -h, h});      // front (+z)
    AddQuad(m, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-h, -h, -h});  // left
    AddQuad(m, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h});      // right
    AddQuad(m, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h});      // top
    AddQuad(m, {-h, -h, h}, {-h, -h, -h}, {h, -h, -h}, {h, -h, h});  // bottom
    return m;
}

// A surface of revolution about y from a profile of (radius, height) pairs, bottom first.
Mesh MakeRevolved(const char* name, const std::vector<std::array<float, 2>>& profile, int segments) {
    Mesh m;
    m.name = name;
    // Vertices lie ring by ring, so vertex s of ring r is at r * segments + s.
    const int rings = static_cast<int>(profile.size());
    for (const auto& p : profile)
        for (int s = 0; s < segments; ++s) {
            float a = 2.0f * Mathf::PI * static_cast<float>(s) / static_cast<float>(segments);
            m.vertices.push_back({p[0] * Mathf::Cos(a), p[1], p[0] * Mathf::Sin(a)});
        }
    for (int r = 0; r + 1 < rings; ++r)
        for (int s = 0; s < segments; ++s) {
            // The modulo closes the ring: with 16 segments, vertex 15 joins back to vertex 0.
            int a = r * segments + s, b = r * segments + (s + 1) % segments;
            int c = a + segments, d = b + segments;
            // c and d lie on the next ring, above a and b. A profile given top first would turn
            // the faces inward.
            m.triangles.insert(m.triangles.end(), {a, c, b, b, c, d});
        }
    return m;
}

Mesh MakeSphere() {
    std::vector<std::array<float, 2>> profile;
    const int rings = 12;
    for (int i = 0; i <= rings; ++i) {
        // Runs from -90 to 90 degrees in 12 steps, giving 13 rings.
        float t = -Mathf::PI / 2 + Mathf::PI * static_cast<float>(i) / rings;
        profile.push_back({0.5f * Mathf::Cos(t), 0.5f * Mathf::Sin(t)});
    }
    return MakeRevolved("Sphere", profile, 16);
}

Mesh MakeCapsule() {
    std::vector<std::array<float, 2>> profile;
    const int cap = 6;
    for (int i = 0; i <= cap; ++i) {
        float t = -Mathf::PI / 2 + Mathf::PI / 2 * static_cast<float>(i) / cap;
        profile.push_back({0.5f * Mathf::Cos(t), -0.5f + 0.5f * Mathf::Sin(t)});
    }
    // The lower cap ends at height -0.5 and this one starts at 0.5, both with radius 0.5, so the
    // strip between them forms the straight side.
    for (int i = 0; i <= cap; ++i) {
        float t = Mathf::PI / 2 * static_cast<float>(i) / cap;
        profile.push_back({0.5f * Mathf::Cos(t), 0.5f + 0.5f * Mathf::Sin(t)});
    }
    return MakeRevolved("Capsule", profile, 16);
}

Mesh MakeCylinder() {
    // The points of radius 0 close the ends with flat discs.
    Mesh m = MakeRevolved("Cylinder", {{0.0f, -1.0f}, {0.5f, -1.0f}, {0.5f, 1.0f}, {0.0f, 1.0f}}, 16);
    return m;
}

Mesh MakePlane() {
    Mesh m;
    m.name = "Plane";
    AddQuad(m, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5});
    return m;
}

Mesh MakeQuad() {
    Mesh m;
    m.name = "Quad";
    AddQuad(m, {-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return m;
}
}  // namespace

std::shared_ptr<const Mesh> Mesh::Primitive(PrimitiveType type) {
    // Built once per process; meshes are immutable once shared.
    static const std::array<std::shared_ptr<const Mesh>, 6> primitives = {
        std::make_shared<const Mesh>(MakeSphere()),   std::make_shared<const Mesh>(MakeCapsule()),
        std::make_shared<const Mesh>(MakeCylinder()), std::make_shared<const Mesh>(MakeCube()),
        std::make_shared<const Mesh>(MakePlane()),    std::make_shared<const Mesh>(MakeQuad())};
    // The value indexes the array, so the array's order must match PrimitiveType. A value outside
    // 0 to 5 gives the cube.
    int i = static_cast<int>(type);
    return (i >= 0 && i < 6) ? primitives[static_cast<size_t>(i)] : primitives[3];
}
