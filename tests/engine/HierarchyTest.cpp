#include <gtest/gtest.h>

#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

namespace {
class Marker : public Behaviour {};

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
    auto* m1 = a2->AddComponent<Marker>();
    auto* m2 = b->AddComponent<Marker>();
    auto* m3 = a1->AddComponent<Marker>();
    std::vector<Marker*> all = FindObjectsOfType<Marker>();
    EXPECT_EQ(all, (std::vector<Marker*>{m3, m1, m2}));
    EXPECT_EQ(FindObjectOfType<Marker>(), m3);
    a1->SetActive(false);
    EXPECT_EQ(FindObjectOfType<Marker>(), m1);
    EXPECT_EQ(FindObjectOfType<Marker>(true), m3);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(), m1);
    EXPECT_EQ(a->GetComponentInChildren<Marker>(true), m3);
    EXPECT_EQ(a->GetComponentsInChildren<Marker>(true).size(), 2u);
    auto a3 = GameObject::Create("a3", a->transform())->AddComponent<Marker>();
    auto* second = a2->AddComponent<Marker>();
    for (bool inactive : {false, true}) {
        std::vector<Marker*> visited;
        a->ForEachComponentInChildren<Marker>(inactive, [&](Marker& m) { visited.push_back(&m); });
        EXPECT_EQ(visited, a->GetComponentsInChildren<Marker>(inactive)) << inactive;
        EXPECT_EQ(visited,
                  inactive ? (std::vector<Marker*>{m3, m1, second, a3}) : (std::vector<Marker*>{m1, second, a3}));
    }
    EXPECT_EQ(a2->GetComponentInParent<Marker>(), m1);
    EXPECT_EQ(a->transform()->Find("a2"), a2->transform());
    EXPECT_EQ(a->transform()->Find("missing"), nullptr);
    EXPECT_EQ(a->transform()->GetChild(1), a2->transform());
    EXPECT_EQ(a2->transform()->GetSiblingIndex(), 1);
    EXPECT_EQ(a->transform()->GetChild(5), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "out of bounds"));
}

TEST_F(Hierarchy, ReparentingMakesTheLastChildAndKeepsWorldPoseOnRequest) {
    GameObject* parent = GameObject::Create("parent");
    parent->transform()->SetPosition({10, 0, 0});
    parent->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    parent->transform()->SetLocalScale({2, 2, 2});
    GameObject* other = GameObject::Create("other", parent->transform());
    GameObject* child = GameObject::Create("child");
    child->transform()->SetPosition({10, 0, 4});
    child->transform()->SetParent(parent->transform(), true);
    EXPECT_EQ(parent->transform()->GetChild(1), child->transform());
    ExpectNear(child->transform()->position(), {10, 0, 4});
    ExpectNear(child->transform()->localPosition(), {-2, 0, 0});
    ExpectNear(child->transform()->lossyScale(), {1, 1, 1});
    other->transform()->SetParent(parent->transform());
    EXPECT_EQ(parent->transform()->GetChild(1), other->transform()) << "a reparented object becomes the last child";

    GameObject* loose = GameObject::Create("loose");
    loose->transform()->SetLocalPosition({1, 0, 0});
    loose->transform()->SetParent(parent->transform(), false);
    ExpectNear(loose->transform()->position(), {10, 0, -2});
}

TEST_F(Hierarchy, ACycleIsRefused) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b", a->transform());
    a->transform()->SetParent(b->transform());
    EXPECT_EQ(a->transform()->parent(), nullptr);
    EXPECT_TRUE(log.Contains(LogType::Error, "own descendant"));
}

TEST_F(Hierarchy, ParentingUnderAnInactiveObjectDeactivatesInHierarchy) {
    Recorder* r = MakeRecorder(j, "r");
    GameObject* off = GameObject::Create("off");
    off->SetActive(false);
    j.Clear();
    r->transform()->SetParent(off->transform());
    EXPECT_FALSE(r->gameObject()->activeInHierarchy());
    EXPECT_TRUE(r->gameObject()->activeSelf());
    EXPECT_EQ(j.lines, (std::vector<std::string>{"r.OnDisable"}));
}

TEST_F(Hierarchy, TagsAndLayers) {
    GameObject* go = GameObject::Create("p");
    go->SetTag("Player");
    go->SetLayer(8);
    EXPECT_EQ(GameObject::FindWithTag("Player"), go);
    EXPECT_TRUE(go->CompareTag("Player"));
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
    EXPECT_TRUE(near(t->position(), {1, 0, 1}));
    top->transform()->SetPosition({10, 0, 0});
    EXPECT_TRUE(near(t->position(), {11, 0, 1}));
    top->transform()->SetPositionAndRotation({10, 0, 0}, Quaternion::Euler({0, 90, 0}));
    EXPECT_TRUE(near(t->position(), {11, 0, -1}));
    EXPECT_TRUE(near(t->rotation().eulerAngles(), {0, 90, 0}));
    top->transform()->SetLocalScale({2, 2, 2});
    EXPECT_TRUE(near(t->lossyScale(), {2, 2, 2}));
    EXPECT_TRUE(near(t->position(), {12, 0, -2}));
    mid->transform()->SetParent(other->transform(), false);
    EXPECT_TRUE(near(t->position(), {1, 100, 1}));
    EXPECT_TRUE(near(t->lossyScale(), {1, 1, 1}));
    t->SetLocalPosition({0, 0, 0});
    EXPECT_TRUE(near(t->position(), {0, 100, 1}));
}
