/*
 * Bakes small scenes of box colliders into the global navigation mesh and steps frames to see how
 * agents plan, walk, stop and recover on it. Order matters in each scene: the solid geometry comes
 * first, then the surface, which bakes as it wakes, then the agents, which look for the mesh as
 * they wake. Mesh, crowd and log are shared state, so tests that run several scenes reset the
 * engine between them. Positions are compared with tolerances because the baked mesh is accurate
 * to about a voxel, while standing still and repeatability are compared exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class NavigationTest : public SceneFixture {
protected:
    // A solid box whose top is at top.y, centred on top.x / top.z.
    BoxCollider* Block(const std::string& name, Vector3 top, Vector3 size, int layer = 0) {
        // Holds back waking until the outermost scope closes, so the collider wakes with its
        // place, layer and size already set. A caller may open its own scope around this one to
        // set more fields first.
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        // The transform is the box's centre, half a height below its top: a top at 2 with height 2
        // puts the centre at 1, and the box stands on y 0.
        go->transform()->SetPosition({top.x, top.y - size.y * 0.5f, top.z});
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        return box;
    }
    // The top lies at y 0. With size 40 the box reaches 20 from the centre, and a mesh eroded by a
    // radius of 0.5 ends at about 19.5.
    BoxCollider* Ground(float size = 40.0f) { return Block("Ground", {0, 0, 0}, {size, 1, size}); }
    // Call this after the geometry exists: the bake runs when the scope closes, and tests read the
    // mesh right after the call. The default mask has every bit set and so takes all layers.
    NavMeshSurface* Surface(LayerMask mask = ~0) {
        BuildScope scope;
        auto* s = GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
        s->layerMask = mask;
        return s;
    }
    // Call this after Surface. The agent tries to join the mesh when it wakes, and tests check
    // isOnNavMesh without stepping a frame.
    NavMeshAgent* Agent(const std::string& name, Vector3 at) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(at);
        return go->AddComponent<NavMeshAgent>();
    }
    // Steps until the agent has arrived (or the time is up); the seconds it took.
    float WalkUntilArrived(NavMeshAgent* a, float limit = 20.0f) {
        float start = Time::time();
        // A new destination is first pending and gets its path in a later frame, so both states
        // count as still walking. Testing hasPath alone would end the wait before the walk began.
        // A result at or above the limit means that time ran out.
        do {
            StepFrames(1);
        } while ((a->pathPending() || a->hasPath()) && Time::time() - start < limit);
        return Time::time() - start;
    }
    // Leaves out height, since the mesh may lie up to a voxel above or below the ground it was
    // baked from.
    static float Flat(Vector3 a, Vector3 b) { return Vector3::Distance({a.x, 0, a.z}, {b.x, 0, b.z}); }
};

// [build]

TEST_F(NavigationTest, APlaneBecomesAMeshErodedByTheAgentRadius) {
    auto plane = Mesh::Primitive(PrimitiveType::Plane);  // 10 x 10 at y 0
    ASSERT_TRUE(NavMesh::Build(plane->vertices, plane->triangles));
    EXPECT_TRUE(NavMesh::isBuilt());
    EXPECT_GT(NavMesh::polygonCount(), 0);

    NavMeshHit hit;
    // The point floats 0.7 above the plane, inside the search distance of 1. The sample drops
    // straight down, so x and z stay put and y alone needs the wide tolerance.
    ASSERT_TRUE(NavMesh::SamplePosition({1, 0.7f, 2}, hit, 1.0f));
    EXPECT_NEAR(hit.position.x, 1.0f, 1e-3f);
    EXPECT_NEAR(hit.position.z, 2.0f, 1e-3f);
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
    // The walkable edge keeps the default radius (0.5) from the plane's edge at x = 5,
    // to within a voxel.
    ASSERT_TRUE(NavMesh::SamplePosition({5, 0, 0}, hit, 1.5f));
    EXPECT_NEAR(hit.position.x, 4.5f, 0.26f);
    // The walkable edge at about 4.5 is 4.5 away from x = 9, three times the search distance.
    EXPECT_FALSE(NavMesh::SamplePosition({9, 0, 0}, hit, 1.5f));
    // The same hit object held a success a moment ago, so a failed query has to clear the flag
    // itself.
    EXPECT_FALSE(hit.hit);

    // A wall: its triangles face sideways and nothing walkable comes out.
    std::vector<Vector3> wall = {{0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0}};
    EXPECT_FALSE(NavMesh::Build(wall, {0, 1, 2, 0, 2, 3}));
    // A failed build also discards the mesh that stood before it, here the plane's.
    EXPECT_FALSE(NavMesh::isBuilt());
    EXPECT_TRUE(log.Contains(LogType::Error, "Navigation build"));
    // Index 7 points at a vertex the plane does not have. The build refuses such input with a
    // message of its own instead of reading past the vertices.
    EXPECT_FALSE(NavMesh::Build(plane->vertices, {0, 1, 7}));
    EXPECT_TRUE(log.Contains(LogType::Error, "does not exist"));
}

// Each row builds one floor and asks whether it becomes walkable. A modifier outranks the layer
// mask in both directions: layer 3 is off the mask but is taken in when marked Include, and layer
// 8 is on it but is left out when marked Ignore. A trigger is not solid and gives no mesh even on
// the right layer.
TEST_F(NavigationTest, TheSurfaceTakesSolidGeometryOnItsLayersAndWhatModifiersSay) {
    enum class Mark { None, Include, Ignore };
    struct Case {
        const char* what;
        int layer;
        Mark mark;
        bool trigger;
        bool walkable;
    };
    const int kFloor = 8;
    for (auto c :
         {Case{"on the mask", kFloor, Mark::None, false, true}, Case{"off the mask", 3, Mark::None, false, false},
          Case{"off the mask, taken in", 3, Mark::Include, false, true},
          Case{"on the mask, left out", kFloor, Mark::Ignore, false, false},
          Case{"a trigger", kFloor, Mark::None, true, false}}) {
        SCOPED_TRACE(c.what);
        // The mesh is global, so without a reset a walkable row would leave isBuilt true for the
        // next one.
        ResetEngine();
        NavMeshSurface* s = nullptr;
        {
            BuildScope scope;
            // The modifier sits on the parent: it decides for everything below it.
            GameObject* parent = GameObject::Create("Zone");
            // Include adds a modifier whose ignoreFromBuild is false; None adds no modifier at
            // all, which leaves the decision to the mask.
            if (c.mark != Mark::None) parent->AddComponent<NavMeshModifier>()->ignoreFromBuild = c.mark == Mark::Ignore;
            BoxCollider* floor = Block("Floor", {0, 0, 0}, {10, 1, 10}, c.layer);
            floor->transform()->SetParent(parent->transform());
            floor->SetIsTrigger(c.trigger);
            s = Surface(1 << kFloor);
            // The outer scope is still open, so the surface has not woken and this still prevents
            // the automatic bake. The explicit BuildNavMesh below is then the sole build, and its
            // return value can be checked.
            s->buildOnAwake = false;
        }
        EXPECT_EQ(s->BuildNavMesh(), c.walkable);
        EXPECT_EQ(NavMesh::isBuilt(), c.walkable);
    }
}

TEST_F(NavigationTest, ObstaclesCutTheMeshAndInactiveOnesDoNot) {
    Ground(20);
    Block("Crate", {0, 2, 0}, {4, 2, 4});
    BoxCollider* hidden = Block("Hidden", {6, 2, 6}, {2, 2, 2});
    // Switched off before Surface bakes; a later change would not alter a mesh that is already
    // built.
    hidden->gameObject()->SetActive(false);
    Surface();
    ASSERT_TRUE(NavMesh::isBuilt());
    NavMeshHit hit;
    // No ground under the crate, and none within the radius of its side (x = 2).
    EXPECT_FALSE(NavMesh::SamplePosition({1, 0, 0}, hit, 1.2f));
    // The crate's side is at 2 and the radius adds 0.5, so the ground is walkable from about 2.5.
    // The point at x = 1 above is 1.5 from there, beyond its reach of 1.2, while x = 3 lies on the
    // mesh.
    ASSERT_TRUE(NavMesh::SamplePosition({3, 0, 0}, hit, 0.3f));
    // The hidden box would cover x and z from 5 to 7. Finding the mesh at its centre, at ground
    // height, shows that it neither cut the ground nor added a roof.
    ASSERT_TRUE(NavMesh::SamplePosition({6, 0, 6}, hit, 0.3f));
    EXPECT_NEAR(hit.position.y, 0.0f, 0.25f);
}

TEST_F(NavigationTest, DestroyingTheSurfaceRemovesItsMesh) {
    Ground();
    NavMeshSurface* s = Surface();
    NavMeshAgent* a = Agent("Walker", {0, 0, 0});
    ASSERT_TRUE(a->isOnNavMesh());
    Object::Destroy(s->gameObject());
    // The destruction is carried out during the frame; after it the agent has lost its mesh too
    // and refuses new destinations with a warning.
    StepFrames(1);
    EXPECT_FALSE(NavMesh::isBuilt());
    EXPECT_FALSE(a->isOnNavMesh());
    EXPECT_FALSE(a->SetDestination({5, 0, 5}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "there is no navigation mesh"));
}

// [agents]

TEST_F(NavigationTest, AnAgentPlansWalksAtItsSpeedAndStopsAtItsDestination) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    ASSERT_TRUE(a->isOnNavMesh());
    EXPECT_FALSE(a->hasPath());
    EXPECT_EQ(a->remainingDistance(), 0.0f);

    ASSERT_TRUE(a->SetDestination({10, 0, 0}));
    EXPECT_TRUE(a->pathPending());
    // While the path is pending its length is unknown and reads as infinity, so a test such as
    // "less than 1 m left" cannot mistake a new order for an arrival. With no destination given,
    // it reads 0.
    EXPECT_EQ(a->remainingDistance(), Mathf::Infinity);
    StepFrames(1);
    EXPECT_FALSE(a->pathPending());
    EXPECT_TRUE(a->hasPath());
    EXPECT_NEAR(a->remainingDistance(), 20.0f, 0.5f);

    float fastest = 0.0f;
    float took = 0.0f;
    while (a->hasPath() && took < 20.0f) {
        StepFrames(1);
        took += kFrame;
        fastest = std::max(fastest, a->velocity().magnitude());
    }
    // The peak may not pass the set speed but must come within 5 % of it: at 3.5 m/s it lies
    // between 3.325 and 3.501.
    EXPECT_LE(fastest, a->speed + 1e-3f);
    EXPECT_GT(fastest, a->speed * 0.95f);
    // 20 m at 3.5 m/s, plus speeding up and braking.
    EXPECT_GT(took, 20.0f / a->speed);
    // 20 / 3.5 is about 5.7 s at full speed, so the whole walk must take between 5.7 and 7.7 s.
    EXPECT_LT(took, 20.0f / a->speed + 2.0f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LE(a->remainingDistance(), 0.05f);
    // The path ends once the agent is within 0.05 of its goal; the extra frames let the remaining
    // speed die away before place and velocity are measured.
    StepFrames(25);
    EXPECT_LT(Flat(a->transform()->position(), {10, 0, 0}), 0.1f);
    EXPECT_LT(a->velocity().magnitude(), 0.01f);
    EXPECT_NEAR(a->transform()->position().y, 0.0f, 0.25f);
}

TEST_F(NavigationTest, StoppingDistanceBrakesToAStopShortOfTheDestination) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->stoppingDistance = 2.0f;
    a->SetDestination({10, 0, 0});
    WalkUntilArrived(a);
    // Lets the agent come to a full rest. It must then stand between 1.7 and 2.0 from the goal:
    // inside the stopping distance, but not far inside it.
    StepFrames(50);
    float left = Flat(a->transform()->position(), {10, 0, 0});
    EXPECT_LE(left, 2.0f);
    EXPECT_GT(left, 1.7f);
}

TEST_F(NavigationTest, TheWayGoesAroundAWallAndNeverThroughIt) {
    Ground();
    Block("Wall", {0, 2, 0}, {1, 2, 16});
    Surface();
    NavMeshAgent* a = Agent("Walker", {-6, 0, 0});
    a->SetDestination({6, 0, 0});
    StepFrames(1);
    // Round the end of the wall (z = 8, plus the radius).
    EXPECT_GT(a->remainingDistance(), 2.0f * std::sqrt(6.0f * 6.0f + 8.5f * 8.5f) - 1.0f);
    float took = 0.0f;
    while (a->hasPath() && took < 30.0f) {
        StepFrames(1);
        took += kFrame;
        Vector3 p = a->transform()->position();
        // Keeps the agent's centre out of the wall widened by its radius, less 0.1 of slack: with
        // a radius of 0.5, x may not come within 0.9 while z is beside the wall. Checked every
        // frame, because the end position would not show a shortcut.
        ASSERT_FALSE(std::fabs(p.x) < 0.5f + a->radius - 0.1f && std::fabs(p.z) < 8.0f) << p.x << ", " << p.z;
    }
    EXPECT_LT(Flat(a->transform()->position(), {6, 0, 6 - 6}), 0.2f);
}

TEST_F(NavigationTest, DestinationsOffTheMeshSnapWithinTheExtentOrFailAndKeepTheOldOne) {
    Ground(20);  // walkable to 9.5 from the centre
    Surface();
    NavMeshAgent* a = Agent("Walker", {0, 0, 0});
    ASSERT_TRUE(a->SetDestination({11, 0.5f, 0}));
    // x = 11 is 1.5 outside the walkable edge at 9.5, near enough for the default extent, so the
    // stored destination is the snapped point and not the one asked for.
    EXPECT_NEAR(a->destination().x, 9.5f, 0.26f);
    EXPECT_NEAR(a->destination().y, 0.0f, 0.25f);
    Vector3 kept = a->destination();

    log.Clear();
    EXPECT_FALSE(a->SetDestination({30, 0, 0}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "'Walker' cannot go to (30, 0, 0): no walkable point within"));
    EXPECT_EQ(a->destination(), kept);
    // From 30 back to 9.5 is 20.5, so an extent of 25 reaches the mesh and the same request now
    // succeeds.
    a->destinationSearchExtent = {25, 2, 25};
    EXPECT_TRUE(a->SetDestination({30, 0, 0}));
    WalkUntilArrived(a);
    EXPECT_NEAR(a->transform()->position().x, 9.5f, 0.3f);
}

TEST_F(NavigationTest, AnUnreachableDestinationEndsAtTheNearestReachablePoint) {
    Ground(20);
    Block("Island", {30, 0, 0}, {10, 1, 10});
    Surface();
    NavMeshAgent* a = Agent("Walker", {0, 0, 0});
    // The island spans x 25 to 35 and is walkable itself, so the destination is accepted. It is
    // the path that falls short: 15 m of empty space lie between the island and the ground.
    ASSERT_TRUE(a->SetDestination({30, 0, 0}));
    float took = WalkUntilArrived(a, 30.0f);
    // Ending before the limit shows that the agent gave up its path by itself at the edge and was
    // not merely cut off by the wait.
    EXPECT_LT(took, 30.0f);
    EXPECT_FALSE(a->pathPending());
    EXPECT_FALSE(a->hasPath());
    EXPECT_NEAR(a->transform()->position().x, 9.5f, 0.3f);
}

TEST_F(NavigationTest, IsStoppedBrakesAndKeepsThePathUntilCleared) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    StepFrames(75);
    ASSERT_GT(a->velocity().magnitude(), 3.0f);
    a->SetIsStopped(true);
    // 3.5 m/s at 8 m/s² takes under half a second to lose.
    StepFrames(30);
    EXPECT_LT(a->velocity().magnitude(), 0.01f);
    Vector3 stood = a->transform()->position();
    StepFrames(50);
    // Exact equality on purpose: a stopped agent must not creep, though it still holds its path.
    EXPECT_EQ(a->transform()->position(), stood);
    EXPECT_TRUE(a->hasPath());
    EXPECT_TRUE(a->isStopped());
    a->SetIsStopped(false);
    WalkUntilArrived(a);
    EXPECT_LT(Flat(a->transform()->position(), {10, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, ADisabledAgentStandsAndWalksOnWhenEnabled) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    StepFrames(50);
    a->SetEnabled(false);
    // Disabling takes the agent out of the crowd at once, without a frame in between.
    EXPECT_FALSE(a->isOnNavMesh());
    Vector3 stood = a->transform()->position();
    StepFrames(50);
    EXPECT_EQ(a->transform()->position(), stood);
    EXPECT_EQ(a->velocity(), Vector3::zero());

    // A destination given while disabled is kept for the next enabling.
    ASSERT_TRUE(a->SetDestination({0, 0, 10}));
    a->SetEnabled(true);
    // Enabling joins the mesh again straight away and picks up the destination given in the
    // meantime.
    EXPECT_TRUE(a->isOnNavMesh());
    WalkUntilArrived(a);
    EXPECT_LT(Flat(a->transform()->position(), {0, 0, 10}), 0.1f);

    // The object's deactivation does the same.
    a->SetDestination({-10, 0, -10});
    StepFrames(20);
    a->gameObject()->SetActive(false);
    stood = a->transform()->position();
    StepFrames(20);
    EXPECT_EQ(a->transform()->position(), stood);
    a->gameObject()->SetActive(true);
    WalkUntilArrived(a);
    EXPECT_LT(Flat(a->transform()->position(), {-10, 0, -10}), 0.1f);
}

TEST_F(NavigationTest, WarpAndMovingTheTransformTeleportAndKeepTheDestination) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    StepFrames(30);
    ASSERT_TRUE(a->Warp({5, 0.4f, 5}));
    EXPECT_LT(Flat(a->transform()->position(), {5, 0, 5}), 1e-3f);
    // The crowd keeps its own position for the agent. If the warp had moved the transform alone,
    // this frame would pull the agent back; up to 0.1 is allowed because it walks on towards its
    // goal.
    StepFrames(1);
    EXPECT_LT(Flat(a->transform()->position(), {5, 0, 5}), 0.1f);

    // The game moves the object itself (a pooled figure put at its spawn point).
    a->transform()->SetPosition({0, 0, -15});
    StepFrames(1);
    EXPECT_LT(Flat(a->transform()->position(), {0, 0, -15}), 0.1f);
    // No new SetDestination was given since the start, so reaching (10, 0, 0) shows that both
    // teleports kept the goal.
    WalkUntilArrived(a);
    EXPECT_LT(Flat(a->transform()->position(), {10, 0, 0}), 0.1f);

    log.Clear();
    Vector3 stood = a->transform()->position();
    EXPECT_FALSE(a->Warp({100, 0, 0}));
    EXPECT_TRUE(log.Contains(LogType::Warning, "cannot warp to (100, 0, 0)"));
    EXPECT_EQ(a->transform()->position(), stood);
}

TEST_F(NavigationTest, AnAgentOffTheMeshWaitsUntilItIsMovedOntoIt) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Lost", {0, -50, 0});
    EXPECT_FALSE(a->isOnNavMesh());
    // Exactly one warning, given when the agent wakes off the mesh.
    EXPECT_EQ(log.Count(LogType::Warning, "'Lost' is not close enough to the navigation mesh at (0, -50, 0)"), 1);
    // Accepted even though the agent is off the mesh, because the goal itself lies on it; the
    // order waits until the agent can join.
    ASSERT_TRUE(a->SetDestination({5, 0, 0}));
    StepFrames(10);
    EXPECT_EQ(a->transform()->position(), Vector3(0, -50, 0));
    a->transform()->SetPosition({-5, 0, 0});
    // One frame is enough for the agent to notice that its transform was moved onto the mesh and
    // to join.
    StepFrames(1);
    EXPECT_TRUE(a->isOnNavMesh());
    WalkUntilArrived(a);
    EXPECT_LT(Flat(a->transform()->position(), {5, 0, 0}), 0.1f);
}

TEST_F(NavigationTest, AgentsTurnTowardsTheirWayAtTheirAngularSpeed) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {0, 0, 0});
    a->angularSpeed = 90.0f;
    a->SetDestination({-10, 0, 0});  // behind-left of its facing (+z)
    Quaternion before = a->transform()->rotation();
    for (int i = 0; i < 10; ++i) {
        StepFrames(1);
        Quaternion now = a->transform()->rotation();
        // Limits the turn per frame rather than its total, so a sudden snap to the new heading
        // would fail. The slack of 0.01 degrees covers rounding.
        EXPECT_LE(Quaternion::Angle(before, now), 90.0f * kFrame + 0.01f);
        before = now;
    }
    StepFrames(100);
    Vector3 f = a->transform()->forward();
    EXPECT_LT(Vector3::Angle({f.x, 0, f.z}, Vector3::left()), 2.0f);

    a->updateRotation = false;
    // With updateRotation off the agent must leave this rotation untouched to the bit, yet keep
    // walking.
    a->transform()->SetRotation(Quaternion::identity());
    const Vector3 from = a->transform()->position(), to{10, 0, 10};
    a->SetDestination(to);
    StepFrames(120);
    EXPECT_EQ(a->transform()->rotation(), Quaternion::identity());
    EXPECT_LT(Flat(a->transform()->position(), to), Flat(from, to) - 1.0f) << "it walks on without turning";
}

TEST_F(NavigationTest, AgentsPassEachOtherWithoutOverlapping) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("A", {-8, 0, 0});
    // The small offset in z keeps the two from meeting exactly head-on.
    NavMeshAgent* b = Agent("B", {8, 0, 0.05f});
    a->SetDestination({8, 0, 0});
    b->SetDestination({-8, 0, 0});
    float closest = 100.0f;
    for (int i = 0; i < 400; ++i) {
        StepFrames(1);
        closest = std::min(closest, Flat(a->transform()->position(), b->transform()->position()));
    }
    // The closest approach over all frames may undercut the sum of both radii by a tenth: with
    // radii of 0.5 the centres stay more than 0.9 apart.
    EXPECT_GT(closest, (a->radius + b->radius) * 0.9f);
    EXPECT_LT(Flat(a->transform()->position(), {8, 0, 0}), 0.2f);
    EXPECT_LT(Flat(b->transform()->position(), {-8, 0, 0}), 0.2f);
}

TEST_F(NavigationTest, AnAgentWhoseSpotIsTakenArrivesBesideIt) {
    Ground();
    Surface();
    Agent("Stander", {0, 0, 0});
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->SetDestination({0, 0, 0});
    EXPECT_LT(WalkUntilArrived(a), 10.0f);
    EXPECT_FALSE(a->hasPath());
    EXPECT_LE(a->remainingDistance(), 3.0f * a->radius + 0.05f);
    // Two touching agents stand two radii apart. With a radius of 0.5 the walker must end between
    // 0.9 and 1.55 from the taken spot, and its path must end there instead of pushing on.
    EXPECT_GE(a->remainingDistance(), 2.0f * a->radius - 0.1f);
}

TEST_F(NavigationTest, TheCrowdRefusesAgentsBeyondItsCapacity) {
    Ground();
    {
        BuildScope scope;
        // Set while the scope is open, so the crowd is created with room for two when the surface
        // wakes.
        Surface()->settings.maxAgents = 2;
    }
    ASSERT_TRUE(NavMesh::isBuilt());
    NavMeshAgent* a = Agent("A", {-2, 0, 0});
    NavMeshAgent* b = Agent("B", {0, 0, 0});
    NavMeshAgent* c = Agent("C", {2, 0, 0});
    EXPECT_TRUE(a->isOnNavMesh());
    EXPECT_TRUE(b->isOnNavMesh());
    EXPECT_FALSE(c->isOnNavMesh());
    EXPECT_TRUE(
        log.ContainsExactly(LogType::Error, "NavMeshAgent 'C' cannot join the crowd: it already moves 2 agents"));
    // One leaving makes room for the next that is enabled.
    a->SetEnabled(false);
    c->SetEnabled(false);
    // The refused agent tries to join when it is enabled, so it has to be switched off and on to
    // take the place that the first one left.
    c->SetEnabled(true);
    EXPECT_TRUE(c->isOnNavMesh());
}

TEST_F(NavigationTest, TimeScaleZeroHoldsTheCrowd) {
    Ground();
    Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    StepFrames(10);
    Vector3 stood = a->transform()->position();
    Time::SetTimeScale(0.0f);
    StepFrames(20);
    EXPECT_EQ(a->transform()->position(), stood);
    Time::SetTimeScale(1.0f);
    StepFrames(1);
    // Holding the time must not cost the path: the first frame at normal scale moves the agent on.
    EXPECT_NE(a->transform()->position(), stood);
}

TEST_F(NavigationTest, ARebuiltMeshCarriesTheAgentsOver) {
    Ground();
    NavMeshSurface* s = Surface();
    NavMeshAgent* a = Agent("Walker", {-10, 0, 0});
    a->SetDestination({10, 0, 0});
    StepFrames(20);
    // A wall goes up across the way.
    Block("Wall", {3, 2, 0}, {1, 2, 41});
    // The wall is 41 deep against a ground of 40, so no gap is left at its ends. The rebuild runs
    // while the agent is walking, and the agent has to find its place and a new path on the new
    // mesh.
    ASSERT_TRUE(s->BuildNavMesh());
    EXPECT_TRUE(a->isOnNavMesh());
    float took = 0.0f;
    while ((a->hasPath() || a->pathPending()) && took < 30.0f) {
        StepFrames(1);
        took += kFrame;
        // The wall's near face is at 2.5, which the agent's centre may not cross in any frame.
        ASSERT_LT(a->transform()->position().x, 3.0f - 0.5f);
    }
    // Walled off: it ends at the nearest point on its side.
    EXPECT_NEAR(a->transform()->position().x, 3.0f - 0.5f - a->radius, 0.3f);
}

// The same scene steps to the same positions, bit for bit, on every run.
TEST_F(NavigationTest, TheSameSceneStepsToTheSamePositions) {
    auto run = [this] {
        ResetEngine();
        Ground(60);
        for (int i = 0; i < 6; ++i)
            Block("Post" + std::to_string(i), {-10.0f + 4.0f * i, 1, (i % 2) ? 3.0f : -3.0f}, {1, 1, 1});
        Surface();
        std::vector<NavMeshAgent*> agents;
        for (int i = 0; i < 24; ++i) {
            float side = (i % 2) ? 1.0f : -1.0f;
            NavMeshAgent* a = Agent("A" + std::to_string(i), {side * 20.0f, 0, -12.0f + i});
            // Start and goal mirror each other through the centre, so the two sides walk against
            // each other between the posts and the avoidance is put to work as well: agent 0 goes
            // from (-20, 0, -12) to (20, 0, 12).
            a->SetDestination({-side * 20.0f, 0, 12.0f - i});
            agents.push_back(a);
        }
        StepFrames(300);
        std::vector<float> out;
        for (NavMeshAgent* a : agents) {
            Vector3 p = a->transform()->position();
            out.insert(out.end(), {p.x, p.y, p.z});
        }
        return out;
    };
    std::vector<float> first = run(), second = run();
    ASSERT_EQ(first.size(), second.size());
    // Compares the raw bytes, which is stricter than comparing floats: 0.0 and -0.0 would count as
    // different.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(float)), 0);
    // They have moved.
    EXPECT_NE(first[0], -20.0f);
}

}  // namespace
