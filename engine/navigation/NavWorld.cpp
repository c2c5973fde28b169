#include "engine/navigation/NavWorld.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/time/Time.h"

// [SECTION] mesh      build, clear, nearest-point queries
// [SECTION] agents    placing, teleporting, handing targets to the crowd
// [SECTION] step      the crowd's frame

namespace engine::detail {
namespace {

// Nodes of the planner shared by the point queries; the crowd has its own.
constexpr int kQueryNodes = 2048;
// An agent closer than this to its destination (or its stopping distance) has arrived.
constexpr float kArriveDistance = 0.05f;
// Slower than this an agent keeps its facing: the crowd's last centimetres of steering
// would otherwise spin it.
constexpr float kTurnMinSpeed = 0.1f;
// An agent that has come no closer for this long while within three radii of where it
// would stop has arrived too: another agent holds the spot, and steering keeps the two
// that far apart (standing, or circling the other).
constexpr float kNoHeadwayTime = 0.5f;
constexpr float kHeadway = 0.01f;
// A transform further than this from where the crowd put it has been moved by the game.
constexpr float kMovedTolerance = 1e-4f;

struct MeshFree {
    void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryFree {
    void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
struct CrowdFree {
    void operator()(dtCrowd* c) const { dtFreeCrowd(c); }
};

NavMeshAgent* Resolve(ObjectId id) {
    return static_cast<NavMeshAgent*>(Object::Resolve(id));
}

}  // namespace

struct NavWorld::Impl {
    std::unique_ptr<dtNavMesh, MeshFree> mesh;
    std::unique_ptr<dtNavMeshQuery, QueryFree> query;
    std::unique_ptr<dtCrowd, CrowdFree> crowd;
    dtQueryFilter filter;
    NavMeshBuildSettings settings;
    int polygons = 0;
    ObjectId owner;
    std::vector<ObjectId> agents;  // in the order they were enabled
    bool hooked = false;

    bool FindNearest(Vector3 p, Vector3 extent, dtPolyRef& ref, Vector3& nearest) const {
        ref = 0;
        if (!query) return false;
        dtStatus st = query->findNearestPoly(&p.x, &extent.x, &filter, &ref, &nearest.x);
        return dtStatusSucceed(st) && ref != 0;
    }

    dtCrowdAgentParams ParamsOf(const NavMeshAgent& a, float maxSpeed, bool avoid = true) const {
        dtCrowdAgentParams p{};
        p.radius = std::max(0.0f, a.radius);
        p.height = std::max(0.01f, a.height);
        p.maxAcceleration = std::max(0.0f, a.acceleration);
        p.maxSpeed = std::max(0.0f, maxSpeed);
        // Others are seen 4 m ahead at the default radius (over a second at walking
        // speed); Detour's own tuning looks half as far again for little gain and
        // more neighbours to steer around.
        p.collisionQueryRange = std::max(p.radius, 0.1f) * 8.0f;
        p.pathOptimizationRange = std::max(p.radius, 0.1f) * 30.0f;
        p.separationWeight = 2.0f;
        p.updateFlags =
            DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO | DT_CROWD_SEPARATION;
        if (avoid && a.obstacleAvoidanceType != ObstacleAvoidanceType::NoObstacleAvoidance) {
            p.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
            p.obstacleAvoidanceType = static_cast<unsigned char>(static_cast<int>(a.obstacleAvoidanceType) - 1);
        }
        p.queryFilterType = 0;
        return p;
    }
};

std::string PointText(Vector3 p) {
    return "(" + text::FloatText(p.x, true) + ", " + text::FloatText(p.y, true) + ", " + text::FloatText(p.z, true) +
           ")";
}

NavWorld::NavWorld() : _impl(std::make_unique<Impl>()) {}
NavWorld::~NavWorld() = default;

NavWorld& NavWorld::Get() {
    static NavWorld w;
    return w;
}

namespace {
StaticReset resetNavigation([] { NavWorld::Get().Reset(); });
}

void NavWorld::Reset() {
    _impl = std::make_unique<Impl>();
}

// [SECTION] mesh

bool NavWorld::Build(const std::vector<Vector3>& vertices, const std::vector<int>& triangles,
                     const NavMeshBuildSettings& settings, ObjectId owner) {
    Impl& w = *_impl;
    Clear();
    unsigned char* data = nullptr;
    int size = 0, polygons = 0;
    if (!BuildNavMeshTile(vertices, triangles, settings, &data, &size, &polygons)) return false;

    std::unique_ptr<dtNavMesh, MeshFree> mesh(dtAllocNavMesh());
    std::unique_ptr<dtNavMeshQuery, QueryFree> query(dtAllocNavMeshQuery());
    std::unique_ptr<dtCrowd, CrowdFree> crowd(dtAllocCrowd());
    if (!mesh || dtStatusFailed(mesh->init(data, size, DT_TILE_FREE_DATA))) {
        // The mesh takes the data only once its tile is in, which is the last step of a
        // successful init.
        dtFree(data);
        Debug::LogError("Navigation build: the navigation mesh could not be made");
        return false;
    }
    int maxAgents = std::max(1, settings.maxAgents);
    // The crowd's neighbour grid has cells of three times the radius it is given: twice
    // the agents' radius makes them a little under the range an agent looks around
    // (eight radii), so each look visits a few cells rather than dozens.
    if (!query || dtStatusFailed(query->init(mesh.get(), kQueryNodes)) || !crowd ||
        !crowd->init(maxAgents, std::max(2.0f * settings.agentRadius, 0.2f), mesh.get())) {
        Debug::LogError("Navigation build: the crowd could not be made");
        return false;
    }
    // Four steering qualities, from Detour's own presets: more divisions, rings and
    // depth sample more candidate velocities.
    static constexpr unsigned char kDivs[4] = {5, 5, 7, 7}, kRings[4] = {2, 2, 2, 3}, kDepth[4] = {1, 2, 3, 3};
    for (int i = 0; i < 4; ++i) {
        dtObstacleAvoidanceParams p = *crowd->getObstacleAvoidanceParams(0);
        p.velBias = 0.5f;
        p.adaptiveDivs = kDivs[i];
        p.adaptiveRings = kRings[i];
        p.adaptiveDepth = kDepth[i];
        crowd->setObstacleAvoidanceParams(i, &p);
    }
    w.mesh = std::move(mesh);
    w.query = std::move(query);
    w.crowd = std::move(crowd);
    w.settings = settings;
    w.polygons = polygons;
    w.owner = owner;
    w.agents.reserve(static_cast<size_t>(maxAgents));
    if (!w.hooked) {
        Engine::AddPhaseHook(EnginePhase::Tweens, [] { NavWorld::Get().Step(Time::deltaTime()); });
        w.hooked = true;
    }
    for (ObjectId id : w.agents)
        if (NavMeshAgent* a = Resolve(id)) Teleport(*a, a->transform()->position());
    return true;
}

void NavWorld::Clear() {
    Impl& w = *_impl;
    for (ObjectId id : w.agents)
        if (NavMeshAgent* a = Resolve(id)) {
            a->_crowdIndex = -1;
            a->_needsPlacement = true;
            a->_targetSent = false;
            a->_velocity = Vector3::zero();
        }
    w.crowd.reset();
    w.query.reset();
    w.mesh.reset();
    w.polygons = 0;
    w.owner = {};
    w.settings = {};
}

void NavWorld::ClearIfOwnedBy(ObjectId owner) {
    if (_impl->mesh && _impl->owner == owner) Clear();
}

bool NavWorld::built() const {
    return _impl->mesh != nullptr;
}

int NavWorld::polygonCount() const {
    return _impl->polygons;
}

NavMeshBuildSettings NavWorld::settings() const {
    return _impl->settings;
}

bool NavWorld::Nearest(Vector3 point, Vector3 halfExtents, Vector3& nearest) const {
    dtPolyRef ref = 0;
    return _impl->FindNearest(point, halfExtents, ref, nearest);
}

// [SECTION] agents

void NavWorld::AddAgent(NavMeshAgent& agent) {
    Impl& w = *_impl;
    if (std::find(w.agents.begin(), w.agents.end(), agent.id()) == w.agents.end()) w.agents.push_back(agent.id());
    agent._crowdIndex = -1;
    agent._needsPlacement = true;
    agent._targetSent = false;
    if (w.crowd) Teleport(agent, agent.transform()->position());
}

void NavWorld::RemoveAgent(NavMeshAgent& agent) {
    Impl& w = *_impl;
    if (w.crowd && agent._crowdIndex >= 0) w.crowd->removeAgent(agent._crowdIndex);
    agent._crowdIndex = -1;
    agent._needsPlacement = false;
    agent._targetSent = false;
    agent._hasPath = false;
    agent._velocity = Vector3::zero();
    w.agents.erase(std::remove(w.agents.begin(), w.agents.end(), agent.id()), w.agents.end());
}

void NavWorld::Teleport(NavMeshAgent& a, Vector3 position) {
    Impl& w = *_impl;
    if (!w.crowd) return;
    if (a._crowdIndex >= 0) w.crowd->removeAgent(a._crowdIndex);
    a._crowdIndex = -1;
    a._targetSent = false;
    a._velocity = Vector3::zero();
    a._needsPlacement = false;
    a._lastWritten = position;
    dtPolyRef ref = 0;
    Vector3 nearest;
    if (!w.FindNearest(position, a.destinationSearchExtent, ref, nearest)) {
        if (!a._placementWarned)
            Debug::LogWarning("NavMeshAgent '" + a.GetName() + "' is not close enough to the navigation mesh at " +
                              PointText(position));
        a._placementWarned = true;
        return;
    }
    dtCrowdAgentParams params = w.ParamsOf(a, a.speed);
    int index = w.crowd->addAgent(&nearest.x, &params);
    if (index < 0) {
        Debug::LogError("NavMeshAgent '" + a.GetName() + "' cannot join the crowd: it already moves " +
                        std::to_string(w.settings.maxAgents) + " agents");
        return;
    }
    a._crowdIndex = index;
    a._placementWarned = false;
    a.transform()->SetPosition(nearest);
    a._lastWritten = a.transform()->position();
    SyncTarget(a);
}

void NavWorld::SyncTarget(NavMeshAgent& a) {
    Impl& w = *_impl;
    if (!w.crowd || a._crowdIndex < 0) return;
    bool wanted = a._hasDestination && !a._isStopped && !a._done;
    if (wanted && !a._targetSent) {
        dtPolyRef ref = 0;
        Vector3 target;
        if (!w.FindNearest(a._destination, a.destinationSearchExtent, ref, target)) {
            // The mesh was rebuilt without the destination's ground.
            Debug::LogWarning("NavMeshAgent '" + a.GetName() + "' cannot go to " + PointText(a._destination) +
                              ": it is no longer on the navigation mesh");
            a._done = true;
            a._pending = false;
            return;
        }
        w.crowd->requestMoveTarget(a._crowdIndex, ref, &target.x);
        a._targetSent = true;
        a._closest = Mathf::Infinity;
        a._noHeadwayFor = 0.0f;
        a._pending = true;
    } else if (!wanted && a._targetSent) {
        w.crowd->resetMoveTarget(a._crowdIndex);
        a._targetSent = false;
    }
}

// [SECTION] step

namespace {
// Length of the path left: the corridor's next corners, then a straight line to its end
// when the corners do not reach it yet.
float PathLeft(const dtCrowdAgent& ag) {
    float d = 0.0f;
    const float* prev = ag.npos;
    for (int i = 0; i < ag.ncorners; ++i) {
        const float* c = &ag.cornerVerts[i * 3];
        d += dtVdist(prev, c);
        prev = c;
    }
    if (ag.ncorners == 0 || !(ag.cornerFlags[ag.ncorners - 1] & DT_STRAIGHTPATH_END))
        d += dtVdist(prev, ag.corridor.getTarget());
    return d;
}
}  // namespace

void NavWorld::Step(float dt) {
    Impl& w = *_impl;
    if (!w.crowd || !(dt > 0.0f)) return;

    size_t live = 0;
    for (size_t i = 0; i < w.agents.size(); ++i) {
        NavMeshAgent* a = Resolve(w.agents[i]);
        if (!a) continue;
        w.agents[live++] = w.agents[i];
        Vector3 p = a->transform()->position();
        bool moved = (p - a->_lastWritten).sqrMagnitude() > kMovedTolerance * kMovedTolerance;
        if (a->_crowdIndex < 0) {
            // Tried again only where it has not failed yet.
            if (a->_needsPlacement || moved) Teleport(*a, p);
            if (a->_crowdIndex < 0) continue;
        } else if (moved) {
            Teleport(*a, p);
            if (a->_crowdIndex < 0) continue;
        }
        // Braking: no faster than lets the agent stop, at its acceleration, just inside
        // its arrival distance.
        float maxSpeed = a->speed;
        bool avoid = true;
        if (a->_targetSent && a->_hasPath && !a->_pending) {
            float arrive = std::max(a->stoppingDistance, kArriveDistance);
            float room = std::max(0.0f, a->_remaining - arrive + kArriveDistance);
            // The crowd slows an agent itself within its diameter of the path's end (in
            // proportion to the distance); the brake is shared out so as not to slow it
            // twice over.
            float crowdSlowing = std::clamp(a->_remaining / std::max(2.0f * a->radius, 1e-3f), 1e-3f, 1.0f);
            float brake = std::sqrt(2.0f * std::max(0.0f, a->acceleration) * room) / crowdSlowing;
            maxSpeed = std::min(maxSpeed, brake);
            // The last radius is walked straight: the avoidance's coarse samples of slow
            // velocities would crawl, and its wariness of the mesh's edge would stop the
            // agent short of a destination that lies on it.
            avoid = room > a->radius;
        }
        dtCrowdAgentParams params = w.ParamsOf(*a, maxSpeed, avoid);
        w.crowd->updateAgentParameters(a->_crowdIndex, &params);
        SyncTarget(*a);
    }
    w.agents.resize(live);

    w.crowd->update(dt, nullptr);

    for (ObjectId id : w.agents) {
        NavMeshAgent* a = Resolve(id);
        if (!a || a->_crowdIndex < 0) continue;
        const dtCrowdAgent& ag = *w.crowd->getAgent(a->_crowdIndex);
        Transform* t = a->transform();
        const Vector3 at{ag.npos[0], ag.npos[1], ag.npos[2]};
        a->_velocity = {ag.vel[0], ag.vel[1], ag.vel[2]};
        Vector3 flat{ag.vel[0], 0.0f, ag.vel[2]};
        // A turning agent's position and rotation are written together: each write marks
        // the figure's whole hierarchy changed, once is enough.
        if (a->updateRotation && flat.magnitude() > kTurnMinSpeed)
            t->SetPositionAndRotation(at, Quaternion::RotateTowards(t->rotation(), Quaternion::LookRotation(flat),
                                                                    std::max(0.0f, a->angularSpeed) * dt));
        else
            t->SetPosition(at);
        a->_lastWritten = t->position();

        if (!a->_targetSent) continue;
        switch (ag.targetState) {
            case DT_CROWDAGENT_TARGET_VALID: {
                a->_pending = false;
                a->_hasPath = true;
                a->_remaining = PathLeft(ag);
                if (a->_remaining < a->_closest - kHeadway) {
                    a->_closest = a->_remaining;
                    a->_noHeadwayFor = 0.0f;
                } else {
                    a->_noHeadwayFor += dt;
                }
                float arrive = std::max(a->stoppingDistance, kArriveDistance);
                if (a->_remaining <= arrive ||
                    (a->_remaining <= arrive + 3.0f * a->radius && a->_noHeadwayFor >= kNoHeadwayTime - 1e-5f)) {
                    w.crowd->resetMoveTarget(a->_crowdIndex);
                    a->_targetSent = false;
                    a->_hasPath = false;
                    a->_done = true;
                }
                break;
            }
            case DT_CROWDAGENT_TARGET_FAILED:
                Debug::LogWarning("NavMeshAgent '" + a->GetName() + "' found no path to " + PointText(a->_destination));
                w.crowd->resetMoveTarget(a->_crowdIndex);
                a->_targetSent = false;
                a->_pending = false;
                a->_hasPath = false;
                a->_done = true;
                break;
            default:
                break;
        }
    }
}

}  // namespace engine::detail
