#pragma once
// Builds the scene's navigation mesh from its walkable geometry: the solid colliders
// (or the rendered meshes) of active objects on the surface's layers, plus whatever a
// NavMeshModifier takes in, minus what one leaves out. It builds when it awakes (the
// scene's load, once every object of the scene exists) unless buildOnAwake is off, and
// again on BuildNavMesh. Destroying the surface that built the mesh removes the mesh.

#include "engine/core/Component.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/PhysicsTypes.h"

// Every layer is taken by default: a scene with solid moving figures sets layerMask to
// its ground's and obstacles' layers, or the figures standing at the build cut holes.
class NavMeshSurface : public Behaviour {
public:
    enum class CollectObjects { All, Children };
    enum class GeometryType { PhysicsColliders, RenderMeshes };

    NavMeshBuildSettings settings;
    LayerMask layerMask = ~0;
    CollectObjects collectObjects = CollectObjects::All;
    GeometryType useGeometry = GeometryType::PhysicsColliders;
    bool buildOnAwake = true;

    // False (and an error) when no walkable geometry was found.
    bool BuildNavMesh();
    // Triangles of the last build.
    int sourceTriangleCount() const { return _sourceTriangles; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int _sourceTriangles = 0;
};
