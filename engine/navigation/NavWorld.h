#pragma once
// Engine-internal: the navigation mesh, its queries and the crowd that moves the agents.
// Recast and Detour stay behind this file's .cpp.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/navigation/NavMesh.h"

class NavMeshAgent;

namespace engine::detail {

class NavWorld {
public:
    static NavWorld& Get();

    // owner: the surface that builds (null id for a direct build).
    bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
               const NavMeshBuildSettings& settings, ObjectId owner);
    void Clear();
    void ClearIfOwnedBy(ObjectId owner);
    bool built() const;
    int polygonCount() const;
    NavMeshBuildSettings settings() const;
    bool Nearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const;

    void AddAgent(NavMeshAgent& agent);
    void RemoveAgent(NavMeshAgent& agent);
    void Teleport(NavMeshAgent& agent, Vector3 position);
    // Hands the agent's destination to the crowd, or takes it back while it is stopped.
    void SyncTarget(NavMeshAgent& agent);
    void Step(float dt);

    void Reset();

    NavWorld();
    ~NavWorld();

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

// Voxelises the triangles and builds one Detour tile. False (and an error logged) when
// nothing walkable came out.
bool BuildNavMeshTile(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& settings, unsigned char** data, int* dataSize, int* polygons);

// "(x, y, z)" for log lines.
std::string PointText(Vector3 p);

}  // namespace engine::detail
