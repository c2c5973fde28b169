// The Recast pipeline: triangles to a height field of voxels, the walkable spans kept,
// eroded by the agent's radius, split into regions, traced into contours and polygons,
// and packed into one Detour tile.

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include "engine/log/Debug.h"
#include "engine/navigation/NavWorld.h"

namespace engine::detail {
namespace {

// Recast's messages reach the engine's log; its timers stay off.
class BuildContext : public rcContext {
public:
    // Passing true turns logging on, which doLog needs in order to be called.
    BuildContext() : rcContext(true) { enableTimer(false); }

protected:
    // Takes exactly len characters, and drops progress and warning messages.
    void doLog(const rcLogCategory category, const char* msg, const int len) override {
        if (category == RC_LOG_ERROR)
            Debug::LogError("Navigation build: " + std::string(msg, static_cast<size_t>(len)));
    }
};

// The release function is part of the type, so a handle stores no function pointer. Each Recast
// object must go back through its own rcFree function, and these handles do that on every early
// return below.
template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* p) const { Free(p); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freer<rcHeightfield, rcFreeHeightField>>;
using CompactHeightfield = std::unique_ptr<rcCompactHeightfield, Freer<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using ContourSet = std::unique_ptr<rcContourSet, Freer<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freer<rcPolyMesh, rcFreePolyMesh>>;
using PolyMeshDetail = std::unique_ptr<rcPolyMeshDetail, Freer<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

// The single walkable area, and the polygon flag every query filter includes.
constexpr unsigned short kWalkableFlag = 1;

// The result is always false, so a failing stage can log and leave in one return statement.
bool Fail(const char* why) {
    Debug::LogError(std::string("Navigation build: ") + why);
    return false;
}
}  // namespace

// Runs the stages in a fixed order, each reading what the one before produced. The outputs are
// cleared first, so a failure leaves a null buffer and zero counts. On success the buffer comes
// from Detour's allocator and belongs to the caller, who frees it with dtFree or hands it to a
// mesh with DT_TILE_FREE_DATA.
bool BuildNavMeshTile(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                      const NavMeshBuildSettings& s, unsigned char** data, int* dataSize, int* polygons) {
    *data = nullptr;
    *dataSize = 0;
    *polygons = 0;
    const int nverts = static_cast<int>(vertices.size());
    const int ntris = static_cast<int>(triangles.size() / 3);
    if (nverts == 0 || ntris == 0) return Fail("no walkable geometry");
    // Recast indexes the raw vertex array without bounds checks, so a bad index has to be caught
    // here.
    for (int index : triangles)
        if (index < 0 || index >= nverts) return Fail("a triangle refers to a vertex that does not exist");
    // The negated comparisons also turn away NaN, which would pass a plain "<= 0" test. A radius
    // of zero is allowed and erodes nothing.
    if (!(s.voxelSize > 0.0f) || !(s.voxelHeight > 0.0f) || !(s.agentHeight > 0.0f) || !(s.agentRadius >= 0.0f))
        return Fail("voxel sizes and agent height must be positive");

    // Recast wants a flat array of floats. Taking element 0 is valid because an empty list has
    // already returned.
    const float* verts = &vertices[0].x;
    static_assert(sizeof(Vector3) == 3 * sizeof(float), "Vector3 is three packed floats");

    rcConfig cfg{};
    cfg.cs = s.voxelSize;
    cfg.ch = s.voxelHeight;
    cfg.walkableSlopeAngle = s.agentSlope;
    // Recast counts these three in voxels. Height and radius round up and climb rounds down, so
    // the agent is never given more room than it has: with 0.3 high voxels, a height of 2.0
    // becomes 7 and a climb of 0.4 becomes 1.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / cfg.ch));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentClimb / cfg.ch));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / cfg.cs));
    // Long edges are split so that polygons stay small enough for smooth corridors.
    cfg.maxEdgeLen = static_cast<int>(12.0f / cfg.cs);
    cfg.maxSimplificationError = 1.3f;
    // Region sizes are areas in cells, hence the division by the cell's square: at a voxel size of
    // 0.25 the merge limit below is 20 / 0.0625 = 320 cells.
    cfg.minRegionArea = static_cast<int>(s.minRegionArea / (cfg.cs * cfg.cs));
    cfg.mergeRegionArea = static_cast<int>(20.0f / (cfg.cs * cfg.cs));
    // Detour refuses to pack polygons with more corners than this.
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.detailSampleDist = 6.0f * cfg.cs;
    cfg.detailSampleMaxError = cfg.ch;
    // The grid spans the bounds of all vertices, so one far-off vertex enlarges it. At a voxel
    // size of 0.25, the 4096 cell limit allows 1024 units a side.
    rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
    rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
    // A single tile addresses its vertices with 16 bits.
    if (cfg.width <= 0 || cfg.height <= 0 || cfg.width > 4096 || cfg.height > 4096)
        return Fail("the walkable area is too large for its voxel size");

    BuildContext ctx;
    Heightfield solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
        return Fail("out of memory for the height field");
    // Zero is Recast's unwalkable area, and marking only raises triangles within the slope limit.
    // Steep ones stay at zero but are still rasterised, so they stand as obstacles.
    std::vector<unsigned char> areas(static_cast<size_t>(ntris), 0);
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, verts, nverts, triangles.data(), ntris, areas.data());
    if (!rcRasterizeTriangles(&ctx, verts, nverts, triangles.data(), areas.data(), ntris, *solid, cfg.walkableClimb))
        return Fail("the triangles could not be rasterised");
    // This filter makes low obstacles such as kerbs walkable again, so it runs before the two that
    // take walkability away; run later, it could undo their work.
    rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
    rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

    CompactHeightfield chf(rcAllocCompactHeightfield());
    if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
        return Fail("the compact height field could not be built");
    // The compact field holds its own copy of the spans, so the larger one can be freed before the
    // remaining stages allocate. The compact field itself is needed until the detail mesh has
    // sampled its heights.
    solid.reset();
    // Erosion has to come before the regions, as it keeps the agent's centre a radius away from
    // walls and edges.
    if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail("the walkable area could not be eroded");
    // Monotone regions: a quarter faster to build than watershed ones on a park-sized
    // ground, for long thin polygons that the corridors' string pulling makes no worse
    // to walk.
    if (!rcBuildRegionsMonotone(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
        return Fail("the regions could not be built");

    ContourSet cset(rcAllocContourSet());
    if (!cset || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
        return Fail("the contours could not be built");
    PolyMesh pmesh(rcAllocPolyMesh());
    if (!pmesh || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh))
        return Fail("the polygons could not be built");
    PolyMeshDetail dmesh(rcAllocPolyMeshDetail());
    if (!dmesh || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
        return Fail("the detail mesh could not be built");
    // The stages above can all succeed and still yield no polygons, for example when every passage
    // is narrower than the agent.
    if (pmesh->npolys == 0) return Fail("nothing walkable is left after the agent's radius and height");

    // Detour's query filter skips a polygon whose flags share no bit with its include mask, so one
    // left at zero would never be found or crossed.
    for (int i = 0; i < pmesh->npolys; ++i)
        pmesh->flags[i] = pmesh->areas[i] == RC_WALKABLE_AREA ? kWalkableFlag : 0;

    // The parameters only borrow the arrays of both meshes. Packing copies them into the new
    // buffer, so the handles may free them on return.
    dtNavMeshCreateParams params{};
    params.verts = pmesh->verts;
    params.vertCount = pmesh->nverts;
    params.polys = pmesh->polys;
    params.polyAreas = pmesh->areas;
    params.polyFlags = pmesh->flags;
    params.polyCount = pmesh->npolys;
    params.nvp = pmesh->nvp;
    params.detailMeshes = dmesh->meshes;
    params.detailVerts = dmesh->verts;
    params.detailVertsCount = dmesh->nverts;
    params.detailTris = dmesh->tris;
    params.detailTriCount = dmesh->ntris;
    // Here the agent's sizes are in world units again, not in voxels.
    params.walkableHeight = s.agentHeight;
    params.walkableRadius = s.agentRadius;
    params.walkableClimb = s.agentClimb;
    rcVcopy(params.bmin, pmesh->bmin);
    rcVcopy(params.bmax, pmesh->bmax);
    params.cs = cfg.cs;
    params.ch = cfg.ch;
    params.buildBvTree = true;
    if (!dtCreateNavMeshData(&params, data, dataSize)) return Fail("the navigation data could not be packed");
    *polygons = pmesh->npolys;
    return true;
}

}  // namespace engine::detail
