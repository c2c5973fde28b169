#pragma once
// Triangle meshes: the primitive shapes the content is built from, and any authored
// vertex list. Shared between renderers and mesh colliders.

#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

enum class PrimitiveType { Sphere, Capsule, Cylinder, Cube, Plane, Quad };

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    // Three indices per triangle, clockwise seen from the front (left-handed world).
    std::vector<int> triangles;
    // Names of the blend shapes a skinned renderer can weight.
    std::vector<std::string> blendShapeNames;

    int blendShapeCount() const { return static_cast<int>(blendShapeNames.size()); }
    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Smallest box holding every vertex (zero for an empty mesh).
    void GetBounds(Vector3& min, Vector3& max) const;

    // The engine's standard shapes: a unit cube, a sphere of diameter 1, a capsule and
    // a cylinder 2 high and 1 across, a 10 x 10 plane and a 1 x 1 quad.
    static std::shared_ptr<const Mesh> Primitive(PrimitiveType type);
};

using MeshRef = std::shared_ptr<const Mesh>;
