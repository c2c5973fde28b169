/*
 * Takes an agent's requests, keeps their state in its fields and passes them to NavWorld. Enabling
 * registers the agent there and disabling removes it. Destinations and warp targets are first
 * snapped to the mesh, and a failed snap returns before anything changes.
 */
#include "engine/navigation/NavMeshAgent.h"

#include <string>

#include "engine/core/Transform.h"
#include "engine/log/Debug.h"
#include "engine/math/Mathf.h"
#include "engine/navigation/NavWorld.h"

using engine::detail::NavWorld;
using engine::detail::PointText;

void NavMeshAgent::OnEnable() {
    NavWorld::Get().AddAgent(*this);
}

void NavMeshAgent::OnDisable() {
    NavWorld::Get().RemoveAgent(*this);
}

bool NavMeshAgent::SetDestination(Vector3 target) {
    NavWorld& world = NavWorld::Get();
    if (!world.built()) {
        Debug::LogWarning("NavMeshAgent '" + GetName() + "' cannot go to " + PointText(target) +
                          ": there is no navigation mesh");
        return false;
    }
    Vector3 snapped;
    if (!world.Nearest(target, destinationSearchExtent, snapped)) {
        Debug::LogWarning("NavMeshAgent '" + GetName() + "' cannot go to " + PointText(target) +
                          ": no walkable point within " + PointText(destinationSearchExtent));
        return false;
    }
    _hasDestination = true;
    _destination = snapped;
    // Clears what the previous walk left behind, so an agent that had already arrived sets out
    // again.
    _done = false;
    _hasPath = false;
    _pending = true;
    // A sent target is replaced, not added to.
    _targetSent = false;
    // Comes last, so NavWorld gets the agent with its new state complete.
    world.SyncTarget(*this);
    return true;
}

Vector3 NavMeshAgent::destination() const {
    return _hasDestination ? _destination : transform()->position();
}

void NavMeshAgent::ResetPath() {
    _hasDestination = false;
    _hasPath = false;
    _pending = false;
    _done = false;
    _remaining = 0.0f;
    NavWorld::Get().SyncTarget(*this);
}

void NavMeshAgent::SetIsStopped(bool value) {
    _isStopped = value;
    NavWorld::Get().SyncTarget(*this);
}

bool NavMeshAgent::Warp(Vector3 position) {
    NavWorld& world = NavWorld::Get();
    Vector3 snapped;
    if (!world.Nearest(position, destinationSearchExtent, snapped)) {
        Debug::LogWarning("NavMeshAgent '" + GetName() + "' cannot warp to " + PointText(position) +
                          ": no walkable point within " + PointText(destinationSearchExtent));
        return false;
    }
    transform()->SetPosition(snapped);
    // The transform moves even when the agent is inactive; only an active one is also teleported
    // in NavWorld.
    if (isActiveAndEnabled()) world.Teleport(*this, snapped);
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!_hasDestination) return 0.0f;
    // _remaining may still hold the previous walk's value here, so infinity keeps a caller from
    // taking a new destination as reached.
    if (_pending && !_hasPath) return Mathf::Infinity;
    return _remaining;
}
