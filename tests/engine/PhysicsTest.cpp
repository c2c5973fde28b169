/*
 * Builds small scenes of colliders and bodies and checks three things: what rays and sphere casts
 * find, how bodies move when frames are stepped, and which contact callbacks reach which object.
 * Queries see transform changes at once, while motion and new contacts need a stepped frame. Box
 * makes static colliders, Body makes rigid bodies, and Listen attaches a ContactLog that writes to
 * the fixture's shared list, which Count then searches. Expected distances run from the ray's
 * origin to the near face of a shape, not to its centre.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

// Writes every contact callback it receives as "<object>.<Callback>:<other object>".
class ContactLog : public Behaviour {
public:
    // Not owned; it stays null until Listen points it at the fixture's list, and until then
    // callbacks write nothing.
    std::vector<std::string>* lines = nullptr;

protected:
    void OnTriggerEnter(Collider& o) override { Note("TriggerEnter", o.gameObject()->name); }
    void OnTriggerStay(Collider& o) override { Note("TriggerStay", o.gameObject()->name); }
    void OnTriggerExit(Collider& o) override { Note("TriggerExit", o.gameObject()->name); }
    void OnCollisionEnter(const Collision& c) override {
        Note("CollisionEnter", c.gameObject->name);
        // Keeps the latest collision, so a test can look at contact points and normal after the
        // callback has returned.
        lastCollision = c;
    }
    void OnCollisionStay(const Collision& c) override { Note("CollisionStay", c.gameObject->name); }
    void OnCollisionExit(const Collision& c) override { Note("CollisionExit", c.gameObject->name); }

public:
    Collision lastCollision;

private:
    void Note(const char* what, const std::string& other) {
        if (lines) lines->push_back(gameObject()->name + "." + what + ":" + other);
    }
};

class PhysicsTest : public SceneFixture {
protected:
    // Makes no Rigidbody, so the collider is static: it blocks rays and bodies but does not move
    // by itself.
    BoxCollider* Box(const std::string& name, Vector3 pos, Vector3 size, int layer = 0, bool trigger = false) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        go->SetLayer(layer);
        auto* box = go->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return box;
    }
    Rigidbody* Body(const std::string& name, Vector3 pos, Vector3 size, bool kinematic = false) {
        BuildScope scope;
        GameObject* go = GameObject::Create(name);
        go->transform()->SetPosition(pos);
        auto* rb = go->AddComponent<Rigidbody>();
        // Set before the scope closes, so a kinematic body is kinematic from its first moment and
        // is not dynamic for a while.
        rb->SetIsKinematic(kinematic);
        go->AddComponent<BoxCollider>()->SetSize(size);
        return rb;
    }
    ContactLog* Listen(GameObject* go) {
        auto* l = go->AddComponent<ContactLog>();
        l->lines = &lines;
        return l;
    }
    // Counts whole lines that match exactly, such as "gate.TriggerEnter:cart"; a test can thus
    // tell one callback from a repeated one.
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            n += l == line;
        return n;
    }
    std::vector<std::string> lines;
};

TEST_F(PhysicsTest, RaycastFindsTheNearestColliderOnTheMaskedLayers) {
    Box("near", {0, 0, 5}, {2, 2, 2}, 3);
    Box("far", {0, 0, 10}, {2, 2, 2}, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "near");
    // The box is centred at 5 and 2 deep, so its near face is at 4.
    EXPECT_NEAR(hit.distance, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    // The mask holds layer 0 alone, so the ray passes through the nearer box on layer 3.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 0));
    EXPECT_EQ(hit.gameObject()->name, "far");
    // 3.5 m end before the face at 4. A direction of zero length, tried next, is a miss and not an
    // error.
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 3.5f));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 0}, hit));
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, 1 << 7));
}

TEST_F(PhysicsTest, TriggersAreSeenOnlyWhenAskedFor) {
    Box("trigger", {0, 0, 5}, {2, 2, 2}, 0, true);
    Box("wall", {0, 0, 10}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "wall");
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.gameObject()->name, "trigger");
    // Changes the default for queries that name no preference. The call below shows that an
    // explicit Ignore still overrules it.
    Physics::SetQueriesHitTriggers(true);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "trigger");
    ASSERT_TRUE(
        Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::AllLayers, QueryTriggerInteraction::Ignore));
    EXPECT_EQ(hit.gameObject()->name, "wall");
}

// A body's child colliders answer queries by their own layers: a mask that takes none of
// them sees through the body, one that takes a farther child finds that child.
TEST_F(PhysicsTest, QueriesSeeABodysChildCollidersByTheirOwnLayers) {
    Rigidbody* rb = Body("Body", {0, 0, 5}, {1, 1, 1}, true);
    rb->gameObject()->SetLayer(3);
    {
        BuildScope scope;
        GameObject* far = GameObject::Create("FarChild", rb->transform());
        far->transform()->SetLocalPosition({0, 0, 3});
        far->SetLayer(4);
        far->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    }
    // Along the ray the body's own box begins at 4.5, the child at 7.5 (5 + 3 less half its depth)
    // and the wall at 19.5. The mask alone decides which of them counts as the nearest.
    Box("Wall", {0, 0, 20}, {4, 4, 1}, 5);
    StepFrames(1);
    struct Case {
        int mask;
        const char* hit;
    };
    for (Case c : {Case{1 << 3, "Body"}, Case{1 << 4, "FarChild"}, Case{1 << 5, "Wall"},
                   Case{(1 << 3) | (1 << 5), "Body"}, Case{1 << 6, nullptr}}) {
        SCOPED_TRACE(c.mask);
        RaycastHit ray, sphere;
        bool rayHit = Physics::Raycast({0, 0, 0}, {0, 0, 1}, ray, 100.0f, c.mask);
        bool sphereHit = Physics::SphereCast({0, 0, 0}, 0.2f, {0, 0, 1}, sphere, 100.0f, c.mask);
        ASSERT_EQ(rayHit, c.hit != nullptr);
        ASSERT_EQ(sphereHit, c.hit != nullptr);
        // Nothing was hit, so there is no collider to ask for a name.
        if (!c.hit) continue;
        EXPECT_EQ(ray.collider->gameObject()->name, c.hit);
        EXPECT_EQ(sphere.collider->gameObject()->name, c.hit);
    }
}

// The world reads only the transforms that moved since it last looked: a collider moved
// through its parent, one moved and destroyed before anyone looks, and one that never
// moves are each where their transforms say.
TEST_F(PhysicsTest, QueriesSeeCollidersWhereverTheirTransformsOrTheirParentsMovedThem) {
    BoxCollider* still = Box("Still", {0, 0, 30}, {1, 1, 1});
    GameObject* parent = GameObject::Create("Carrier");
    BoxCollider* carried = Box("Carried", {0, 0, 10}, {1, 1, 1});
    carried->transform()->SetParent(parent->transform());
    BoxCollider* doomed = Box("Doomed", {5, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, carried);
    // Moves the parent alone; the child's own local position stays the same, yet its box now
    // stands in the lane x = 3.
    parent->transform()->SetPosition({3, 0, 0});
    ASSERT_TRUE(Physics::Raycast({3, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, carried);
    EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
    // The old lane must be empty, so the ray goes on to the box at 30.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, still);
    // Moved in front of the far box and destroyed before any query runs. Neither the new place nor
    // the old one at x = 5 may still answer.
    doomed->transform()->SetPosition({0, 0, 5});
    Object::Destroy(doomed->gameObject());
    StepFrames(1);
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, still);
    EXPECT_FALSE(Physics::Raycast({5, 0, 0}, {0, 0, 1}, hit));
}

// Every query takes the list of moved transforms; the next move of any ancestor must list
// a carried collider again, however often the chain moves in turns, and a collider added
// below a chain that has already moved is followed like the others.
TEST_F(PhysicsTest, ACarriedColliderIsSeenAfterEveryMoveOfItsAncestors) {
    GameObject* carrier = GameObject::Create("Carrier");
    GameObject* arm = GameObject::Create("Arm", carrier->transform());
    BoxCollider* carried = Box("Carried", {0, 0, 10}, {1, 1, 1});
    carried->transform()->SetParent(arm->transform());
    GameObject* late = GameObject::Create("Late", arm->transform());
    late->transform()->SetLocalPosition({0, 0, 20});
    struct Move {
        Transform* mover;
        Vector3 localPosition;
        float x;  // where both boxes now stand across the lanes
        float z;  // where the carried box now stands along them
    };
    Transform* c = carrier->transform();
    Transform* a = arm->transform();
    // Each row gives the local position for one link and the sum over the chain. After carrier -1
    // and arm (0, 0, 5), the box created at z 10 stands at x -1, z 15. The last row sets the same
    // position again, and the box must still be found there.
    const Move moves[] = {{c, {3, 0, 0}, 3, 10}, {a, {2, 0, 0}, 5, 10}, {c, {-1, 0, 0}, 1, 10}, {a, {0, 0, 5}, -1, 15},
                          {c, {0, 0, 0}, 0, 15}, {a, {4, 0, 0}, 4, 10}, {c, {2, 0, 1}, 6, 11},  {c, {2, 0, 1}, 6, 11}};
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.collider, carried);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.mover->GetName() + " to x " + std::to_string(m.x));
        m.mover->SetLocalPosition(m.localPosition);
        ASSERT_TRUE(Physics::Raycast({m.x, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.collider, carried);
        // The box is 1 deep, so its face lies half a metre before its centre: z 10 gives 9.5.
        EXPECT_NEAR(hit.distance, m.z - 0.5f, 1e-3f);
        EXPECT_FALSE(Physics::Raycast({m.x + 3, 0, 0}, {0, 0, 1}, hit));
    }

    // Puts both links back to their start, so that the same table holds for the second round.
    c->SetLocalPosition({0, 0, 0});
    a->SetLocalPosition({0, 0, 0});
    late->AddComponent<BoxCollider>()->SetSize({1, 1, 1});
    // The late box stands 10 m behind the carried one in the same lane; left on, the carried box
    // would be hit first.
    carried->SetEnabled(false);
    for (const Move& m : moves) {
        SCOPED_TRACE(m.mover->GetName() + " carries the late box to x " + std::to_string(m.x));
        m.mover->SetLocalPosition(m.localPosition);
        ASSERT_TRUE(Physics::Raycast({m.x, 0, 0}, {0, 0, 1}, hit));
        EXPECT_EQ(hit.gameObject(), late);
        EXPECT_NEAR(hit.distance, m.z + 10 - 0.5f, 1e-3f);
    }
}

TEST_F(PhysicsTest, SphereCastReportsTheTravelOfTheSphereAndSkipsWhatItStartsIn) {
    Box("wall", {0, 0, 10}, {4, 4, 2});
    Box("around", {0, 0, 0}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 20.0f));
    EXPECT_EQ(hit.gameObject()->name, "wall");
    // The distance is how far the sphere's centre travels: the face is at 9 and the radius 0.5, so
    // it stops after 8.5. The reported point lies on the face itself. The box around the start is
    // not reported, because the sphere begins inside it.
    EXPECT_NEAR(hit.distance, 8.5f, 1e-2f);
    EXPECT_NEAR(hit.point.z, 9.0f, 1e-2f);
    // A sphere passing beside a box within its radius still touches it.
    ASSERT_TRUE(Physics::SphereCast({2.3f, 0, 0}, 0.5f, {0, 0, 1}, hit, 20.0f));
    // The wall's side is at x = 2. From 2.3 the sphere reaches in to 1.8 and touches; from 2.6 it
    // reaches 2.1 and passes.
    EXPECT_FALSE(Physics::SphereCast({2.6f, 0, 0}, 0.5f, {0, 0, 1}, hit, 20.0f));
}

// Walls at the same place give equal distances, and the one created first must win whatever its
// name, so that results do not depend on how the search happens to run. Distance still comes
// first: the last row adds a wall whose face is at 2.5 instead of 5.
TEST_F(PhysicsTest, HitsAtTheSameDistanceGoToTheColliderRegisteredFirst) {
    struct Case {
        std::vector<std::string> created;  // coincident walls, in the order they are made
        bool nearerWall;                   // a wall in front of them all
    };
    const Case cases[] = {
        {{"a", "b"}, false},           {{"b", "a"}, false}, {{"c", "a", "b"}, false},
        {{"b", "c", "a", "d"}, false}, {{"b", "a"}, true},
    };
    for (const Case& c : cases) {
        std::vector<BoxCollider*> made;
        for (const auto& name : c.created)
            made.push_back(Box(name, {0, 0, 6}, {4, 4, 2}));
        if (c.nearerWall) made.push_back(Box("nearer", {0, 0, 3}, {4, 4, 1}));
        const std::string expected = c.nearerWall ? "nearer" : c.created.front();
        SCOPED_TRACE(expected);
        RaycastHit ray, sphere;
        ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, ray, 20.0f));
        EXPECT_EQ(ray.gameObject()->name, expected);
        ASSERT_TRUE(Physics::SphereCast({0, 0, 0}, 0.5f, {0, 0, 1}, sphere, 20.0f));
        EXPECT_EQ(sphere.gameObject()->name, expected);
        Collider* first = Physics::RaycastCollider({0, 0, 0}, {0, 0, 1}, 20.0f);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->gameObject()->name, expected);
        for (BoxCollider* b : made)
            Object::Destroy(b->gameObject());
        // Lets the destroyed walls go before the next row puts new ones in the same place.
        StepFrames(1);
    }
}

// Colliders leave and join the world in turn (as a racer's shapes do): each one that joins
// is found where its own transform puts it, with its own shape and trigger setting, moves
// with its own transform only, and counts as registered when it joined.
TEST_F(PhysicsTest, CollidersLeavingAndJoiningInTurnKeepNothingOfThoseThatLeft) {
    BoxCollider* gate = Box("gate", {0, 0, 4}, {4, 4, 1}, 0, true);
    BoxCollider* far = Box("far", {0, 0, 30}, {4, 4, 1});
    // Gives the hit as name and distance in tenths of a metre, rounded: the gate's face at 3.5
    // becomes "gate@35". The argument decides whether triggers count; by default they do not.
    auto nearest = [](QueryTriggerInteraction q = QueryTriggerInteraction::Ignore) {
        RaycastHit hit;
        if (!Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, ~0, q)) return std::string("none");
        return hit.gameObject()->name + "@" + std::to_string(static_cast<int>(std::lround(hit.distance * 10)));
    };
    EXPECT_EQ(nearest(QueryTriggerInteraction::Collide), "gate@35");
    EXPECT_EQ(nearest(), "far@295");
    // The trigger leaves; a solid box on another transform joins.
    gate->SetEnabled(false);
    // Joins right after the trigger has left. If it took over anything of the gate, it would be
    // missing from the query that ignores triggers.
    BoxCollider* wall = Box("wall", {0, 0, 10}, {4, 4, 1});
    StepFrames(1);
    EXPECT_EQ(nearest(QueryTriggerInteraction::Collide), "wall@95");
    EXPECT_EQ(nearest(), "wall@95");
    // Each moves with its own transform: the one that left moves without being seen.
    gate->transform()->SetPosition({0, 0, 2});
    wall->transform()->SetPosition({0, 0, 20});
    StepFrames(1);
    // The gate was moved to z = 2, nearer than the wall, but it is switched off and must not show
    // up.
    EXPECT_EQ(nearest(QueryTriggerInteraction::Collide), "wall@195");
    // The wall leaves and the gate comes back, still a trigger, where it was moved to.
    wall->SetEnabled(false);
    gate->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(nearest(QueryTriggerInteraction::Collide), "gate@15");
    EXPECT_EQ(nearest(), "far@295");
    // Coincident with the far wall, the wall that joins last loses the tie to it.
    wall->transform()->SetPosition({0, 0, 30});
    wall->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(nearest(), "far@295");
    far->SetEnabled(false);
    // Off and on again counts as a new registration even without a frame in between. The far box
    // now ranks behind the wall and loses the tie it won just before.
    far->SetEnabled(true);
    StepFrames(1);
    EXPECT_EQ(nearest(), "wall@295");
}

// The collider-only ray answers many rays from the boxes' shapes alone; over a track of
// boxes (abutting, stacked, tilted, thin, long, in a body) it names what the full cast hits.
TEST_F(PhysicsTest, RaycastColliderNamesWhatTheRaycastHits) {
    constexpr int kGround = 6, kOther = 7;
    std::vector<BoxCollider*> grounds;
    // Ten boxes, each 20 long and centred at 10, 30, 50 and so on, cover z from 0 to 200 without
    // gaps, with their tops at y 0.
    for (int i = 0; i < 10; ++i)
        grounds.push_back(Box("ground" + std::to_string(i), {0, -1, 10.0f + 20.0f * i}, {12, 2, 20}, kGround));
    std::vector<BoxCollider*> cars;
    for (float lane : {-4.5f, -1.5f, 1.5f, 4.5f})
        cars.push_back(Box("car", {lane, 0.2f, 45.0f}, {2.6f, 0.4f, 2.4f}, kGround));
    BoxCollider* ramp = Box("ramp", {0, 0.5f, 70}, {12, 2, 12}, kGround);
    ramp->transform()->SetRotation(Quaternion::Euler(-14.0f, 0.0f, 0.0f));
    // Solid but on the other layer, so the two masks give different answers near it.
    Box("sensor", {0, 1.5f, 101}, {12, 3, 0.2f}, kOther);
    // Its top is at -24, more than 23 m below the lowest origin. The 12 m rays cannot reach it, so
    // a ray that passes the edge of the ground is a true miss.
    Box("catch", {0, -25, 100}, {48, 2, 200});
    // A trigger on the ground's own layer; both calls have to leave it out by default.
    Box("zone", {0, 1, 130}, {12, 2, 8}, kGround, true);
    Rigidbody* lift = Body("lift", {0, 0.5f, 150}, {6, 1, 6}, true);
    lift->gameObject()->SetLayer(kGround);

    int compared = 0, hits = 0;
    auto compareAll = [&](const char* when) {
        SCOPED_TRACE(when);
        const Vector3 dirs[] = {{0, -1, 0},         {0, -1, 0.3f}, {0.2f, -1, -0.1f}, {0, 0, 1},
                                {0.05f, -1, 0.02f}, {0, -0.3f, 1}, {0, -1, -0.3f},    {-1, -0.2f, 0.1f}};
        for (const Vector3& dir : dirs)
            for (float x : {-5.99f, -4.5f, -1.3f, 0.0f, 1.5f, 5.97f, 6.0f, 6.02f})
                for (float y : {1.0f, 0.03f, -0.5f})
                    for (float z = -0.5f; z < 201.0f; z += 1.13f)
                        for (int mask : {Physics::AllLayers, 1 << kGround}) {
                            // The heights cover an origin above the ground, one barely above it at
                            // 0.03 and one inside the boxes at -0.5. The x values fall just
                            // inside, on and just outside the edge at 6.
                            Vector3 origin{x, y, z};
                            RaycastHit hit;
                            bool found = Physics::Raycast(origin, dir, hit, 12.0f, mask);
                            Collider* named = Physics::RaycastCollider(origin, dir, 12.0f, mask);
                            ++compared;
                            hits += found;
                            // The plain cast is the reference: the same collider, not just one at
                            // the same distance, and null where it finds nothing. The assertion
                            // stops at the first difference and prints the ray that caused it.
                            ASSERT_EQ(named, found ? hit.collider : nullptr)
                                << "from " << x << ", " << y << ", " << z << " along " << dir.x << ", " << dir.y << ", "
                                << dir.z << " mask " << mask << " hit " << (found ? hit.gameObject()->name : "")
                                << " at " << hit.distance;
                        }
        // Rays along the seams between the ground boxes.
        for (int i = 1; i < 10; ++i)
            for (float dz : {-0.01f, 0.0f, 0.01f}) {
                // At z = 20, 40 and so on two boxes share a face, so both are hit at the same
                // distance and the two calls must break the tie alike.
                Vector3 origin{0.0f, 1.0f, 20.0f * i + dz};
                RaycastHit hit;
                bool found = Physics::Raycast(origin, Vector3::down(), hit, 12.0f);
                EXPECT_EQ(Physics::RaycastCollider(origin, Vector3::down(), 12.0f), found ? hit.collider : nullptr);
            }
    };
    compareAll("as built");
    // Moved, switched off and lifted: the answers follow.
    grounds[3]->transform()->SetPosition({0, -0.6f, 70});
    cars[1]->SetEnabled(false);
    lift->transform()->SetPosition({0, 0.8f, 150});
    StepFrames(1);
    compareAll("after changes");
    EXPECT_GT(hits, compared / 4);  // the scene is mostly hit, not mostly missed
}

TEST_F(PhysicsTest, MovedObjectsAreSeenByTheNextQuery) {
    BoxCollider* box = Box("box", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // No frame is stepped before the next query: it has to fetch the new transform itself.
    box->transform()->SetPosition({0, 0, 8});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    // Scale follows the object; scale zero means no collider.
    box->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // At scale 2 the box reaches 1 m from its centre, so the face is at 8 - 1 = 7.
    EXPECT_NEAR(hit.distance, 7.0f, 1e-3f);
    box->transform()->SetLocalScale({0, 1, 1});
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    // Each switch is undone before the next one is tried, so every miss has exactly one cause.
    box->transform()->SetLocalScale({1, 1, 1});
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, MeshCollidersAnswerRays) {
    {
        BuildScope scope;
        GameObject* go = GameObject::Create("plane");
        go->transform()->SetPosition({0, -1, 0});
        go->AddComponent<MeshCollider>()->SetSharedMesh(Mesh::Primitive(PrimitiveType::Plane));
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({1, 5, 1}, {0, -1, 0}, hit));
    // The plane lies at y -1 and the ray starts at 5, hence 6. The miss below starts at x = 6,
    // outside the plane's edge at 5.
    EXPECT_NEAR(hit.distance, 6.0f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({6, 5, 0}, {0, -1, 0}, hit));
}

TEST_F(PhysicsTest, ChildCollidersOfABodyAreOneCompoundAndReportThemselves) {
    // The root has the body but no collider; the sphere sits on a child. A hit therefore names the
    // child as its object but gives the body's transform, which code looking for the moving object
    // relies on.
    Rigidbody* rb;
    {
        BuildScope scope;
        GameObject* root = GameObject::Create("racer");
        rb = root->AddComponent<Rigidbody>();
        rb->SetIsKinematic(true);
        GameObject* part = GameObject::Create("nose", root->transform());
        part->transform()->SetLocalPosition({0, 0, 2});
        part->AddComponent<SphereCollider>()->SetRadius(0.5f);
    }
    StepFrames(1);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "nose");
    EXPECT_EQ(hit.rigidbody(), rb);
    EXPECT_EQ(hit.transform(), rb->transform());
    // The sphere's near side is at 2 + 0.5, which is 7.5 from an origin at 10. Moving the body by
    // 3 brings it to 4.5 without a stepped frame.
    EXPECT_NEAR(hit.distance, 7.5f, 1e-3f);
    rb->transform()->SetPosition({0, 0, 3});
    ASSERT_TRUE(Physics::Raycast({0, 0, 10}, {0, 0, -1}, hit));
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST_F(PhysicsTest, DynamicBodiesFallAndRestOnTheGround) {
    Box("ground", {0, -1, 0}, {20, 2, 20});
    Rigidbody* rb = Body("crate", {0, 3, 0}, {1, 1, 1});
    StepFrames(10);
    EXPECT_LT(rb->transform()->position().y, 3.0f);
    EXPECT_LT(rb->velocity().y, -1.0f);
    StepSeconds(3.0f);
    // A box 1 m high rests with its centre half a metre above the ground's top at y 0.
    EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.05f);
    EXPECT_NEAR(rb->velocity().y, 0.0f, 0.05f);

    // Three ways of not falling: no gravity, a frozen axis and a kinematic body. Each must hold
    // its height of 3 exactly for a whole second.
    Rigidbody* floating = Body("balloon", {5, 3, 0}, {1, 1, 1});
    floating->SetUseGravity(false);
    Rigidbody* frozen = Body("pinned", {-5, 3, 0}, {1, 1, 1});
    frozen->SetConstraints(RigidbodyConstraints::FreezePositionY);
    Rigidbody* kinematic = Body("lift", {8, 3, 0}, {1, 1, 1}, true);
    StepSeconds(1.0f);
    EXPECT_FLOAT_EQ(floating->transform()->position().y, 3.0f);
    EXPECT_FLOAT_EQ(frozen->transform()->position().y, 3.0f);
    EXPECT_FLOAT_EQ(kinematic->transform()->position().y, 3.0f);
}

TEST_F(PhysicsTest, MovePositionReachesTheTargetWhileGravityStillActs) {
    Rigidbody* rb = Body("runner", {0, 10, 0}, {1, 1, 1});
    Rigidbody* lift = Body("lift", {5, 0, 0}, {1, 1, 1}, true);
    StepFrames(1);
    float y0 = rb->transform()->position().y;
    // Gives a target for the next step, not an immediate jump. The target's y is the present
    // height, but a dynamic body still falls during that step; a kinematic one lands exactly on
    // its target.
    rb->MovePosition(rb->position() + Vector3{0, 0, 1});
    lift->MovePosition({5, 2, 0});
    StepFrames(1);
    EXPECT_NEAR(rb->transform()->position().z, 1.0f, 1e-5f);
    EXPECT_LT(rb->transform()->position().y, y0);
    EXPECT_EQ(lift->transform()->position(), (Vector3{5, 2, 0}));
    EXPECT_EQ(lift->position(), (Vector3{5, 2, 0}));

    rb->SetVelocity({0, -60, 0});
    EXPECT_FLOAT_EQ(rb->velocity().y, -60.0f);
    // Applied at once, without a step and without regard to mass, and added to the velocity set
    // just before.
    rb->AddForce({0, 0, 2}, ForceMode::VelocityChange);
    EXPECT_FLOAT_EQ(rb->velocity().z, 2.0f);
}

TEST_F(PhysicsTest, TeleportingTheTransformMovesTheBody) {
    Rigidbody* rb = Body("runner", {0, 10, 0}, {1, 1, 1});
    StepFrames(2);
    rb->transform()->SetPosition({3, 20, 4});
    // The body reports the new place before any frame has run, so code that teleports and then
    // reads the body does not get the old position.
    EXPECT_EQ(rb->position(), (Vector3{3, 20, 4}));
    StepFrames(1);
    EXPECT_NEAR(rb->transform()->position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(rb->transform()->position().z, 4.0f, 1e-5f);
    EXPECT_LT(rb->transform()->position().y, 20.0f);
}

TEST_F(PhysicsTest, CollisionsBeginStayAndEndWithTheOtherSideNamed) {
    BoxCollider* ground = Box("ground", {0, -1, 0}, {20, 2, 20});
    Listen(ground->gameObject());
    Rigidbody* rb;
    {
        BuildScope scope;
        GameObject* root = GameObject::Create("crate");
        root->transform()->SetPosition({0, 1, 0});
        rb = root->AddComponent<Rigidbody>();
        // The collider sits on a child of the body's object, so the callbacks have two candidates
        // to go to. The ground is told the name of the body's object, "crate", not "shell".
        GameObject* shell = GameObject::Create("shell", root->transform());
        shell->AddComponent<BoxCollider>();
        Listen(root);
        Listen(shell);
    }
    StepSeconds(1.0f);
    EXPECT_EQ(Count("ground.CollisionEnter:crate"), 1);
    // Delivered to the collider's own object and to its body's object.
    EXPECT_EQ(Count("shell.CollisionEnter:ground"), 1);
    EXPECT_EQ(Count("crate.CollisionEnter:ground"), 1);
    EXPECT_GT(Count("crate.CollisionStay:ground"), 10);
    EXPECT_EQ(Count("ground.CollisionExit:crate"), 0);
    // This local hides the fixture's log for the rest of the test.
    auto* log = rb->GetComponent<ContactLog>();
    ASSERT_GT(log->lastCollision.contactCount(), 0);
    // The normal points up, away from the ground and towards the crate that received the callback.
    EXPECT_GT(log->lastCollision.GetContact(0).normal.y, 0.9f);
    EXPECT_EQ(log->lastCollision.rigidbody, nullptr);

    // Made kinematic so that it stays where it is put, then lifted away. The contact must still
    // end for both sides, once each.
    rb->SetIsKinematic(true);
    rb->transform()->SetPosition({0, 10, 0});
    StepFrames(2);
    EXPECT_EQ(Count("ground.CollisionExit:crate"), 1);
    EXPECT_EQ(Count("crate.CollisionExit:ground"), 1);
}

TEST_F(PhysicsTest, TriggersNeedABodyOnOneSideAndEndWhenTheObjectGoes) {
    BoxCollider* gate = Box("gate", {0, 0, 5}, {4, 4, 1}, 0, true);
    Listen(gate->gameObject());
    BoxCollider* post = Box("post", {0, 0, 5}, {1, 1, 1});
    Listen(post->gameObject());
    Rigidbody* cart = Body("cart", {0, 0, 0}, {1, 1, 1}, true);
    Listen(cart->gameObject());
    StepFrames(2);
    EXPECT_TRUE(lines.empty()) << lines.front();  // static against static: nothing
    for (int i = 0; i < 10; ++i) {
        // Ten moves of half a metre take the cart from z 0 to 5, into the gate and the post at the
        // same time.
        cart->MovePosition(cart->position() + Vector3{0, 0, 0.5f});
        StepFrames(1);
    }
    EXPECT_EQ(Count("gate.TriggerEnter:cart"), 1);
    EXPECT_EQ(Count("cart.TriggerEnter:gate"), 1);
    EXPECT_GT(Count("cart.TriggerStay:gate"), 0);
    // A kinematic body and a static solid collider do not report collisions.
    EXPECT_EQ(Count("cart.CollisionEnter:post"), 0);
    cart->gameObject()->SetActive(false);
    // Checked without a step: deactivation ends the overlap at once. The gate is told, the
    // inactive cart is not, and the frames that follow must not report it again.
    EXPECT_EQ(Count("gate.TriggerExit:cart"), 1);
    EXPECT_EQ(Count("cart.TriggerExit:gate"), 0);
    StepFrames(2);
    EXPECT_EQ(Count("gate.TriggerExit:cart"), 1);
}

TEST_F(PhysicsTest, TheLayerMatrixAndRunTimeTriggerSwitchDecideWhatStopsABody) {
    Box("ground", {0, -1, 0}, {20, 2, 20}, 6);
    BoxCollider* floor = Box("floor", {30, -1, 0}, {4, 2, 4});
    Listen(floor->gameObject());
    Physics::IgnoreLayerCollision(6, 9);
    // Asked with the layers swapped: the pair counts in both orders.
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(9, 6));
    Rigidbody* ghost = Body("ghost", {0, 1, 0}, {1, 1, 1});
    // The layer changes after the body has woken, and the rule for layer 9 must still apply, so
    // the ghost falls through the ground.
    ghost->gameObject()->SetLayer(9);
    Rigidbody* crate = Body("crate", {30, 1, 0}, {1, 1, 1});
    StepSeconds(1.0f);
    EXPECT_LT(ghost->transform()->position().y, -1.0f);
    EXPECT_NEAR(crate->transform()->position().y, 0.5f, 0.05f);
    // Switched while the crate rests on it. The solid contact ends, a trigger overlap begins in
    // its place, and the crate sinks through.
    floor->SetIsTrigger(true);
    StepSeconds(0.5f);
    EXPECT_LT(crate->transform()->position().y, 0.0f);
    EXPECT_EQ(Count("floor.CollisionExit:crate"), 1);
    EXPECT_EQ(Count("floor.TriggerEnter:crate"), 1);
}

TEST_F(PhysicsTest, TheSameSceneStepsToTheSameBitsEveryTime) {
    auto run = [&] {
        // Both runs need the same starting state, so anything the first one left behind is
        // cleared.
        ResetEngine();
        Box("ground", {0, -1, 0}, {40, 2, 40});
        Box("ramp", {0, 0, 6}, {6, 1, 6})->transform()->SetEulerAngles({-20, 0, 0});
        std::vector<Rigidbody*> bodies;
        for (int i = 0; i < 6; ++i)
            bodies.push_back(
                Body("b" + std::to_string(i), {i * 0.3f - 0.8f, 2.0f + i * 1.1f, 5.0f + i * 0.2f}, {1, 1, 1}));
        for (int s = 0; s < 150; ++s) {
            // Pushes one body into the play of the others in each frame, so moves by target are
            // part of what must repeat.
            bodies[0]->MovePosition(bodies[0]->position() + Vector3{0, 0, 0.1f});
            StepFrames(1);
        }
        std::vector<float> out;
        for (Rigidbody* rb : bodies) {
            Vector3 p = rb->transform()->position();
            Quaternion q = rb->transform()->rotation();
            out.insert(out.end(), {p.x, p.y, p.z, q.x, q.y, q.z, q.w});
        }
        return out;
    };
    std::vector<float> a = run(), b = run();
    ASSERT_EQ(a.size(), b.size());
    // Byte for byte over positions and rotations; a tolerance would hide small differences that
    // grow over a longer run.
    EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(float)), 0);
}

TEST_F(PhysicsTest, ImpulsesAndForcesScaleWithMassAndFrozenAxesHold) {
    struct Case {
        ForceMode mode;
        float mass;
        float expectedVz;  // after one push of 4 along z
    };
    for (Case c :
         {Case{ForceMode::Impulse, 2.0f, 2.0f}, Case{ForceMode::VelocityChange, 2.0f, 4.0f},
          Case{ForceMode::Force, 2.0f, 4.0f * 0.02f / 2.0f}, Case{ForceMode::Acceleration, 2.0f, 4.0f * 0.02f}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        Rigidbody* rb = Body("puck", {0, 50, 0}, {1, 1, 1});
        rb->SetUseGravity(false);
        rb->SetMass(c.mass);
        rb->AddForce({0, 0, 4}, c.mode);
        StepFrames(1);
        // With a push of 4, a mass of 2 and a frame of 0.02 s, an impulse gives 4 / 2 = 2 and a
        // velocity change gives 4. The lasting forces act for one frame: 4 x 0.02 / 2 = 0.04 with
        // mass and 0.08 without.
        EXPECT_NEAR(rb->velocity().z, c.expectedVz, 1e-4f);
        Object::Destroy(rb->gameObject());
        StepFrames(1);
    }
    // A body frozen in x and in every rotation keeps them against an off-centre blow.
    Rigidbody* rb = Body("racer", {0, 50, 0}, {1, 1, 1});
    rb->SetUseGravity(false);
    rb->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
    rb->AddForce({3, 0, 3}, ForceMode::VelocityChange);
    rb->SetAngularVelocity({1, 2, 3});
    StepFrames(10);
    EXPECT_FLOAT_EQ(rb->transform()->position().x, 0.0f);
    // 3 m/s over ten frames of 0.02 s is 0.6 m along the free axis, while the equal push along x
    // and the spin are swallowed by the constraints.
    EXPECT_GT(rb->transform()->position().z, 0.5f);
    EXPECT_EQ(rb->transform()->rotation(), Quaternion::identity());
}

TEST_F(PhysicsTest, CapsulesCollideTriggersMeetTriggersAndADestroyedObjectEndsItsContacts) {
    {
        BuildScope scope;
        GameObject* pole = GameObject::Create("pole");
        pole->transform()->SetPosition({0, 0, 5});
        auto* capsule = pole->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        capsule->SetHeight(4.0f);
    }
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 1.5f, 0}, {0, 0, 1}, hit));
    EXPECT_EQ(hit.gameObject()->name, "pole");
    // The height of 4 includes the round ends, so the pole reaches from y -2 to 2. At 1.5 the ray
    // still meets the full radius, at 5 - 0.5 = 4.5; at 2.6 it passes over the top.
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast({0, 2.6f, 0}, {0, 0, 1}, hit));

    BoxCollider* zone = Box("zone", {10, 0, 5}, {4, 4, 4}, 0, true);
    Listen(zone->gameObject());
    Rigidbody* probe = Body("probe", {10, 0, 0}, {1, 1, 1}, true);
    // Now both sides are triggers, and each must still be told of the other.
    probe->GetComponent<BoxCollider>()->SetIsTrigger(true);
    Listen(probe->gameObject());
    probe->MovePosition({10, 0, 5});
    StepFrames(2);
    EXPECT_EQ(Count("zone.TriggerEnter:probe"), 1);
    EXPECT_EQ(Count("probe.TriggerEnter:zone"), 1);
    Object::Destroy(probe->gameObject());
    StepFrames(2);
    // The probe is gone, so the exit can go to the zone alone, and it must carry the name of the
    // destroyed object.
    EXPECT_EQ(Count("zone.TriggerExit:probe"), 1);
}

}  // namespace
