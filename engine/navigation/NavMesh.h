#pragma once
// The scene's navigation mesh: walkable triangles voxelised into polygons that agents
// plan and walk on. One mesh at a time: a new build replaces the old one and every
// enabled agent is placed again on the new mesh. A NavMeshSurface builds it from the
// scene; Build takes triangles directly.

#include <vector>

#include "engine/math/Vector3.h"

struct NavMeshBuildSettings {
    // The walkable area keeps this far from walls and edges, so an agent of this radius
    // never brushes them.
    float agentRadius = 0.5f;
    // Clearance an agent needs under an overhang.
    float agentHeight = 2.0f;
    // The highest step an agent walks up.
    float agentClimb = 0.4f;
    // The steepest walkable slope, in degrees.
    float agentSlope = 45.0f;
    // Voxel size across and in height: smaller is finer and slower to build. Half the
    // radius keeps the walls exactly a radius away.
    float voxelSize = 0.25f;
    float voxelHeight = 0.2f;
    // Walkable islands smaller than this (square metres) are dropped.
    float minRegionArea = 2.0f;
    // Agents the crowd can move at once; one more is refused with an error.
    int maxAgents = 256;
};

struct NavMeshHit {
    Vector3 position;
    float distance = 0.0f;
    bool hit = false;
};

class NavMesh {
public:
    // Replaces the mesh with one built from world-space triangles (three indices each,
    // clockwise seen from the walkable side). False, with the reason logged, when
    // nothing walkable came out; the old mesh is then gone too.
    static bool Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& settings = {});
    // No mesh: agents stay where they are until one is built.
    static void Clear();

    static bool isBuilt();
    static int polygonCount();
    // The settings of the current mesh (the defaults when there is none).
    static NavMeshBuildSettings settings();

    // The nearest point of the mesh no farther than maxDistance from sourcePosition.
    static bool SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance);
};
