/*
 * Forwards the static mesh calls to the one NavWorld and adds the distance test for sampling.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/navigation/NavWorld.h"

using engine::detail::NavWorld;

bool NavMesh::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                    const NavMeshBuildSettings& settings) {
    return NavWorld::Get().Build(vertices, triangles, settings, ObjectId{});
}

void NavMesh::Clear() {
    NavWorld::Get().Clear();
}

bool NavMesh::isBuilt() {
    return NavWorld::Get().built();
}

int NavMesh::polygonCount() {
    return NavWorld::Get().polygonCount();
}

NavMeshBuildSettings NavMesh::settings() {
    return NavWorld::Get().settings();
}

bool NavMesh::SamplePosition(Vector3 sourcePosition, NavMeshHit& hit, float maxDistance) {
    hit = NavMeshHit{};
    // Negated so that NaN is refused along with negative distances.
    if (!(maxDistance >= 0.0f)) return false;
    Vector3 nearest;
    if (!NavWorld::Get().Nearest(sourcePosition, {maxDistance, maxDistance, maxDistance}, nearest)) return false;
    float d = Vector3::Distance(sourcePosition, nearest);
    // The search covers a box whose corners lie about 1.73 times maxDistance away, so the straight
    // distance needs its own test.
    if (d > maxDistance) return false;
    hit = {nearest, d, true};
    return true;
}
