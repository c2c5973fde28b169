/*
 * Checks the object tree: lookups, reparenting, active state, and world poses derived from local
 * ones. The early tests build small trees and compare results worked out by hand. The later ones
 * concern values kept between reads: they move parts of a chain in turn and, after each move,
 * compare every kept pose, change flag or list of moved transforms with what the tree then
 * implies. There the reads between the moves matter as much as the moves, because a value that was
 * never read has nothing to go stale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

namespace {
class Marker : public Behaviour {};

// Compares each axis with a small tolerance, since poses that pass through rotations pick up
// rounding errors.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

class Hierarchy : public SceneFixture {
protected:
    Journal j;
};

TEST_F(Hierarchy, LookupsSearchInPreOrderWithRootsInCreationOrder) {
    GameObject* a = GameObject::Create("a");
    GameObject* a1 = GameObject::Create("a1", a->transform());
    GameObject* a2 = GameObject::Create("a2", a->transform());
    GameObject* b = GameObject::Create("b");
    // The markers are added in a different order from the tree's, so the expected order m3, m1, m2
    // (on a1, a2, b) can come from the walk but not from the order of adding.
    auto* m1 = a2->AddComponent<Marker>();
    auto* m2 = b->AddComponent<Marker>();
    auto* m3 = a1->AddComponent<Marker>();
    std::vector<Marker*> all = FindObjectsOfType<Marker>();
    EXPECT_EQ(all, (std::vector<Marker*>{m3, m1, m2}));
    EXPECT_EQ(FindObjectOfType<Marker>(), m3);
    // With a1 inactive its marker m3 is passed over, unless the caller asks for inactive objects
    // too.
    a1->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), m1);
    EXPECT_EQ(FindObjectOfType<Marker>(true), m3);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), m1);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true), m3);
    EXPECT_EQ(a->GetComponentsInChildren<Marker>(true).size(), 2u);
    auto a3 = GameObject::Create("a3", a->transform())->AddComponent<Marker>();
    // Added after the marker on a3, yet listed before it: all components of one object come before
    // those of the next sibling.
    auto* second = a2->AddComponent<Marker>();
    for (bool inactive : {false, true}) {
        std::vector<Marker*> visited;
        a->ForEachComponentInChildren<Marker>(inactive, [&](Marker& m) { visited.push_back(&m); });
        EXPECT_EQ(visited, a->GetComponentsInChildren<Marker>(inactive)) << inactive;
        EXPECT_EQ(visited,
                  inactive ? (std::vector<Marker*>{m3, m1, second, a3}) : (std::vector<Marker*>{m1, second, a3}));
    }
    // The search starts at the object itself, so a2 finds its own first marker rather than going
    // up.
    EXPECT_EQ(a2->GetComponentInParent<Marker>(), m1);
    EXPECT_EQ(a->transform()->Find("a2"), a2->transform());
    EXPECT_EQ(a->transform()->Find("missing"), nullptr);
    EXPECT_EQ(a->transform()->GetChild(1), a2->transform());
    EXPECT_EQ(a2->transform()->GetSiblingIndex(), 1);
    // An index past the end gives null and logs an error; it does not throw.
    EXPECT_EQ(a->transform()->GetChild(5), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "out of bounds"));
}

// An object's transform is found by the transform types and their bases only; every other
// lookup finds the components after it.
TEST_F(Hierarchy, ComponentLookupsFindTheTransformByItsOwnTypesAndBases) {
    GameObject* plain = GameObject::Create("Plain");
    GameObject* ui = GameObject::CreateUI("Ui");
    auto* onPlain = plain->AddComponent<Marker>();
    auto* onUi = ui->AddComponent<Marker>();
    struct Case {
        const char* lookup;
        Component* got;
        Component* want;
    };
    // Each lookup result is converted to a Component pointer, so lookups of different types fit in
    // one table. A plain object has a Transform that is not a RectTransform, hence the null, and
    // the Behaviour lookup has to step over the transform to reach the marker.
    const Case cases[] = {
        {"Transform on a plain object", plain->GetComponent<Transform>(), plain->transform()},
        {"Component on a plain object", plain->GetComponent<Component>(), plain->transform()},
        {"RectTransform on a plain object", plain->GetComponent<RectTransform>(), nullptr},
        {"Behaviour on a plain object", plain->GetComponent<Behaviour>(), onPlain},
        {"Marker on a plain object", plain->GetComponent<Marker>(), onPlain},
        {"Transform on a UI object", ui->GetComponent<Transform>(), ui->transform()},
        {"RectTransform on a UI object", ui->GetComponent<RectTransform>(), ui->transform()},
        {"Marker on a UI object", onUi->GetComponent<Marker>(), onUi},
        {"Canvas on a UI object", ui->GetComponent<Canvas>(), nullptr},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want) << c.lookup;
    // The transform takes part in a list lookup too and comes first, ahead of the added
    // components.
    EXPECT_EQ(plain->GetComponents<Component>(), (std::vector<Component*>{plain->transform(), onPlain}));
    EXPECT_EQ(ui->GetComponents<Transform>(), (std::vector<Transform*>{ui->transform()}));
    EXPECT_EQ(ui->GetComponents<Marker>(), (std::vector<Marker*>{onUi}));
}

TEST_F(Hierarchy, ReparentingMakesTheLastChildAndKeepsWorldPoseOnRequest) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* other = GameObject::Create("other", parent->transform());
    GameObject* child = GameObject::Create("child");
    // The child is 4 along world z from the parent. The parent's turn of 90 degrees about y maps
    // its local -x onto world +z, and its scale of 2 halves the distance, so the local position
    // becomes (-2, 0, 0).
    child->transform()->SetPosition({10, 0, 4});
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(parent->transform()->GetChild(1), child->transform());
    ExpectNear(child->transform()->position(), {10, 0, 4});
    ExpectNear(child->transform()->localPosition(), {-2, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {1, 1, 1});
    // The parent does not change here, but the call still moves the object to the end, behind the
    // child that was added after it.
    other->transform()->SetParent(parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), other->transform()) << "a reparented object becomes the last child";

    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetLocalPosition({1, 0, 0});
    // With false the local position (1, 0, 0) is kept: scaled to 2 and turned onto world -z, it
    // lands at (10, 0, 0) + (0, 0, -2).
    loose->transform()->SetParent(parent->transform(), false);
    ExpectNear(loose->transform()->position(), {10, 0, -2});
}

TEST_F(Hierarchy, ACycleIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    // Making a the child of its own child would leave the pair without a root, so walks up the
    // parents would never end. The call leaves a as a root and logs an error.
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "own descendant"));
}

TEST_F(Hierarchy, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    Recorder* r = MakeRecorder(j, "r");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    // Drops the callbacks from creation, so the single OnDisable that follows comes from the
    // reparenting.
    j.Clear();
    r->transform()->SetParent(off->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    // The object's own setting is untouched; the inactive parent alone switches it off.
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(Hierarchy, TagsAndLayers) {
    GameObject* go = GameObject::Create("p");
    go->SetTag("Player");
    go->SetLayer(8);
    EXPECT_EQ(GameObject::FindWithTag("Player"), go);
    EXPECT_TRUE(go->CompareTag("Player"));
    // 40 is outside the valid range, so the call logs an error and the layer stays 8.
    go->SetLayer(40);
    EXPECT_EQ(go->layer(), 8);
    EXPECT_TRUE(log.Contains(LogType::Error, "[0...31]"));
}

// A world pose read once and kept is read anew after any change above it: the
// grandparent's move, turn and scale, a reparent, and the child's own change.
TEST_F(Hierarchy, WorldPosesFollowEveryChangeUpTheChain) {
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", top->transform());
    GameObject* leaf = GameObject::Create("Leaf", mid->transform());
    GameObject* other = GameObject::Create("Other");
    other->transform()->SetPosition({0, 100, 0});
    mid->transform()->SetLocalPosition({0, 0, 1});
    leaf->transform()->SetLocalPosition({1, 0, 0});
    Transform* t = leaf->transform();
    auto near = [](Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-4f; };
    // Every check doubles as a read that stores the pose, so the next change has a stored value to
    // make stale. With reads at the end alone, a missing update would go unnoticed.
    EXPECT_TRUE(near(t->position(), {1, 0, 1}));
    top->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(near(t->position(), {11, 0, 1}));
    // The offset (1, 0, 1) turns into (1, 0, -1), as x goes to -z and z goes to x; with the
    // position added this is (11, 0, -1).
    top->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler({0, 90, 0}));
    EXPECT_TRUE(near(t->position(), {11, 0, -1}));
    EXPECT_TRUE(near(t->rotation().eulerAngles(), {0, 90, 0}));
    // The scale doubles the offset (1, 0, -1) to (2, 0, -2), giving (12, 0, -2).
    top->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near(t->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(near(t->position(), {12, 0, -2}));
    // The local pose is kept, so the turn and scale of the old chain drop out: (0, 100, 0) + (0,
    // 0, 1) + (1, 0, 0).
    mid->transform()->SetParent(other->transform(), false);
    EXPECT_TRUE(near(t->position(), {1, 100, 1}));
    EXPECT_TRUE(near(t->lossyScale(), {1, 1, 1}));
    t->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(near(t->position(), {0, 100, 1}));
}

// Reads of a world pose are kept until something up the chain moves, and a move marks
// only the parts of the tree that are not marked already. Each kind of read is kept while
// the chain moves in turns: a grandparent, then a parent, a reparent and a move of the new
// parent. After every move the kept value must be exactly what walking the local poses up
// the chain gives, and the change flag, cleared after each check, must be set again on
// the moved transform and everything below it, and only there.
TEST_F(Hierarchy, EveryKeptReadAndClearedFlagIsMarkedAgainByTheNextMoveAbove) {
    enum class Read { Position, Rotation, Scale, ChangeFlag };
    // Each pass builds a new tree and uses one kind of read, so that reads of another kind cannot
    // hide a missed mark.
    for (Read read : {Read::Position, Read::Rotation, Read::Scale, Read::ChangeFlag}) {
        SCOPED_TRACE(static_cast<int>(read));
        Transform* top = GameObject::Create("Top")->transform();
        Transform* mid = GameObject::Create("Mid", top)->transform();
        Transform* leaf = GameObject::Create("Leaf", mid)->transform();
        Transform* other = GameObject::Create("Other")->transform();
        mid->SetLocalPosition({0, 0, 1});
        leaf->SetLocalPosition({1, 0, 0});
        leaf->SetLocalRotation(Quaternion::Euler(0, 0, 20));
        leaf->SetLocalScale({1, 1, 0.5f});
        const std::vector<Transform*> all{top, mid, leaf, other};

        struct Move {
            const char* what;
            // The root of the part whose change flags must be set after the move; it plays no role
            // in the other kinds of read.
            Transform* mover;
            std::function<void()> act;
        };
        // The order matters, as each move starts from the poses the earlier ones left. While mid
        // hangs under other, moving other must reach mid and leaf but not top; once mid is back,
        // moving top must reach them again and leave other alone.
        const std::vector<Move> moves{
            {"top moves", top,
             [&] {
                 top->SetPosition({10, 0, 0});
             }},
            {"mid moves", mid,
             [&] {
                 mid->SetLocalPosition({0, 0, 2});
             }},
            {"top turns", top, [&] { top->SetRotation(Quaternion::Euler(0, 90, 0)); }},
            {"mid turns", mid, [&] { mid->SetLocalRotation(Quaternion::Euler(0, 0, 30)); }},
            {"top grows", top,
             [&] {
                 top->SetLocalScale({2, 2, 2});
             }},
            {"mid grows", mid,
             [&] {
                 mid->SetLocalScale({1, 3, 1});
             }},
            {"leaf moves", leaf,
             [&] {
                 leaf->SetLocalPosition({2, 0, 0});
             }},
            {"top moves and turns", top,
             [&] {
                 top->SetPositionAndRotation({0, 5, 0}, Quaternion::Euler(10, 0, 0));
             }},
            {"mid goes under other", mid, [&] { mid->SetParent(other, false); }},
            {"other moves", other,
             [&] {
                 other->SetPosition({0, 100, 0});
             }},
            {"mid comes back keeping its pose", mid, [&] { mid->SetParent(top, true); }},
            {"top moves again", top,
             [&] {
                 top->SetPosition({-4, 0, 3});
             }},
        };

        // The pose up the chain, worked out without anything kept, in the same order of
        // operations as a first read.
        auto chainRotation = [](const Transform* t) {
            // The chain runs from the transform up to its root, so the product starts at the back.
            // A root has a chain of one, the loop does not run, and its own local rotation is
            // returned. The order of the products has to stay as it is, because the results are
            // compared exactly and regrouping floating-point products can change the last bits.
            std::vector<const Transform*> chain;
            for (; t; t = t->parent())
                chain.push_back(t);
            Quaternion q = chain.back()->localRotation();
            for (size_t i = chain.size() - 1; i-- > 0;)
                q = q * chain[i]->localRotation();
            return q;
        };
        auto chainScale = [](const Transform* t) {
            std::vector<const Transform*> chain;
            for (; t; t = t->parent())
                chain.push_back(t);
            // Scales multiply axis by axis and rotations play no part. After "mid grows" the leaf
            // has (2, 2, 2) x (1, 3, 1) x (1, 1, 0.5) = (2, 6, 1).
            Vector3 s = chain.back()->localScale();
            for (size_t i = chain.size() - 1; i-- > 0;)
                s = Vector3::Scale(s, chain[i]->localScale());
            return s;
        };
        auto check = [&](const Transform* mover) {
            for (Transform* t : all) {
                SCOPED_TRACE(t->GetName());
                switch (read) {
                    case Read::Position:
                        // A root's position is its local one; for the others the parent maps the
                        // local position to the world, one level at a time.
                        EXPECT_EQ(t->position(),
                                  t->parent() ? t->parent()->TransformPoint(t->localPosition()) : t->localPosition());
                        break;
                    case Read::Rotation: {
                        Quaternion q = t->rotation(), want = chainRotation(t);
                        // The components are compared one by one and exactly, so even q and -q,
                        // which stand for the same turn, would count as different.
                        EXPECT_EQ(std::vector<float>({q.x, q.y, q.z, q.w}),
                                  std::vector<float>({want.x, want.y, want.z, want.w}));
                        break;
                    }
                    case Read::Scale:
                        EXPECT_EQ(t->lossyScale(), chainScale(t));
                        break;
                    case Read::ChangeFlag:
                        // The parent links are read after the move, so for a reparented transform
                        // its new place counts. The mover itself has to count as its own child
                        // here. A null mover stands for the state after set-up, when all four
                        // flags are expected to be set.
                        EXPECT_EQ(t->hasChanged(), mover == nullptr || t->IsChildOf(*mover));
                        t->SetHasChanged(false);
                        break;
                }
            }
        };
        // Stores a first value for each transform, or clears each flag, so that the first move
        // already has something to mark.
        check(nullptr);
        for (const Move& m : moves) {
            SCOPED_TRACE(m.what);
            m.act();
            check(m.mover);
        }
        // Several transforms share a root, so the same object may be asked for more than once,
        // which is harmless. The frame that follows carries the destruction out before the next
        // pass builds its tree.
        for (Transform* t : all)
            Object::Destroy(t->root()->gameObject());
        StepFrames(1);
    }
}

// A system that follows transforms (physics) reads only those listed as moved. Each
// watched transform is listed once however often it or an ancestor moves before the
// list is taken, and again after each taking; one watched only after the chain has
// moved is listed like the others, in the order the transforms first moved.
TEST_F(Hierarchy, AWatchedTransformIsListedForEveryMoveAboveItSinceTheListWasTaken) {
    using engine::detail::TransformWatch;
    Transform* top = GameObject::Create("Top")->transform();
    Transform* mid = GameObject::Create("Mid", top)->transform();
    Transform* leaf = GameObject::Create("Leaf", mid)->transform();
    Transform* side = GameObject::Create("Side", top)->transform();
    Transform* other = GameObject::Create("Other")->transform();
    // Watched after the tree is built, so the creation and parenting above must not show up in the
    // first list.
    TransformWatch::Watch(leaf);
    std::vector<ObjectId> moved;
    struct Move {
        Transform* mover;
        int times;
        Transform* watchFirst;  // starts being watched just before the move
        std::vector<Transform*> listed;
    };
    // The rows build on one another, since a watch once started lasts to the end. Moving other
    // lists nothing until it is watched itself, three moves of top list leaf once, and moving mid
    // lists leaf but not side, which hangs under top directly.
    const Move moves[] = {
        {top, 1, nullptr, {leaf}},       {top, 3, nullptr, {leaf}},  {mid, 1, nullptr, {leaf}},
        {other, 1, nullptr, {}},         {leaf, 2, nullptr, {leaf}}, {top, 1, nullptr, {leaf}},
        {top, 1, side, {leaf, side}},    {side, 1, nullptr, {side}}, {mid, 1, nullptr, {leaf}},
        {top, 2, nullptr, {leaf, side}}, {other, 1, other, {other}}, {top, 1, nullptr, {leaf, side}},
    };
    TransformWatch::TakeMoved(moved);
    EXPECT_TRUE(moved.empty()) << "nothing has moved since it was watched";
    float x = 0;
    for (const Move& m : moves) {
        SCOPED_TRACE(m.mover->GetName() + " moves " + std::to_string(m.times) + " times, after " +
                     std::to_string(&m - moves) + " moves");
        // The watch starts when the chain has already moved several times, and the transform must
        // still be listed for the very next move.
        if (m.watchFirst) TransformWatch::Watch(m.watchFirst);
        // x grows with every call, so each one sets a position that differs from the last and is a
        // real move.
        for (int i = 0; i < m.times; ++i)
            m.mover->SetLocalPosition({x += 1, 0, 0});
        // The same vector is passed each time. The row that expects nothing after rows that listed
        // leaf shows that its old contents must be replaced, not added to.
        TransformWatch::TakeMoved(moved);
        std::vector<ObjectId> want;
        for (Transform* t : m.listed)
            want.push_back(t->id());
        // Whole lists are compared, so a missing, repeated or misplaced id fails.
        EXPECT_EQ(moved, want);
    }
    // The watch is reached through static calls, not through an object of this test, so every
    // transform watched here is released by hand.
    for (Transform* t : {leaf, side, other})
        TransformWatch::Unwatch(t);
}
