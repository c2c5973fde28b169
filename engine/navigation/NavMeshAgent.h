#pragma once
// A figure that walks the navigation mesh. The crowd moves every enabled agent once a
// frame, after the routines and delayed calls (phase 7, beside the tweens), steering
// around the others; the agent then writes its object's position and turns it towards
// its way.
//
// - SetDestination snaps the point to the mesh within destinationSearchExtent, or fails
//   with a logged warning and keeps the previous destination. The path is planned over
//   the next frames (pathPending) and followed until the agent is within
//   stoppingDistance of it (at least 5 cm), braking with its acceleration to stop there,
//   or until it has come no closer for half a second within three radii of that
//   (another agent holds the spot). An unreachable destination ends at the nearest
//   reachable point.
// - A destination set while the agent is disabled or not yet on the mesh is kept, and
//   the agent walks to it once it is enabled and placed.
// - isStopped brakes the agent and keeps its path; clearing it walks on.
// - Moving the object's transform (or Warp) teleports the agent; an unfinished
//   destination is kept and planned again from there. An agent enabled or moved off the mesh is not
//   placed (a warning is logged) until it is moved onto it or a mesh is built there.
// - Disabling the agent or its object takes it out of the crowd where it stands.

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

// How carefully an agent steers around the others: more samples of candidate velocities
// cost more time per agent and frame.
enum class ObstacleAvoidanceType {
    NoObstacleAvoidance = 0,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance,
};

namespace engine::detail {
class NavWorld;
}

class NavMeshAgent : public Behaviour {
public:
    float speed = 3.5f;           // units per second
    float angularSpeed = 120.0f;  // degrees per second
    float acceleration = 8.0f;    // units per second squared
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    bool updateRotation = true;
    ObstacleAvoidanceType obstacleAvoidanceType = ObstacleAvoidanceType::MedQualityObstacleAvoidance;
    // Half size of the box searched for the nearest walkable point of a destination or
    // a warp target.
    Vector3 destinationSearchExtent{2.0f, 2.0f, 2.0f};

    bool SetDestination(Vector3 target);
    // The snapped destination; the agent's position when it has none.
    Vector3 destination() const;
    bool hasDestination() const { return _hasDestination; }
    // Forgets the destination; the agent brakes where it is.
    void ResetPath();

    bool isStopped() const { return _isStopped; }
    void SetIsStopped(bool value);

    // Teleports to the nearest walkable point of position; false (and a warning) when
    // there is none within destinationSearchExtent.
    bool Warp(Vector3 position);

    bool isOnNavMesh() const { return _crowdIndex >= 0; }
    // Planning has been asked for and has not yet given the first path.
    bool pathPending() const { return _pending; }
    // The agent has a path to its destination that it has not finished (stopped or not).
    bool hasPath() const { return _hasPath; }
    // Along the path to the destination; infinity while the path is pending, 0 with none.
    float remainingDistance() const;
    Vector3 velocity() const { return _velocity; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class engine::detail::NavWorld;
    int _crowdIndex = -1;
    bool _hasDestination = false;
    Vector3 _destination;
    bool _isStopped = false;
    bool _targetSent = false;  // the crowd has the current destination
    bool _done = false;        // the destination is reached (or has no path): nothing to send
    bool _pending = false;
    bool _hasPath = false;
    bool _needsPlacement = false;
    bool _placementWarned = false;
    Vector3 _lastWritten;
    Vector3 _velocity;
    float _remaining = 0.0f;
    float _closest = 0.0f;  // the least remaining distance of this walk
    float _noHeadwayFor = 0.0f;
};
