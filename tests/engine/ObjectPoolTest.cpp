/*
 * Checks that a pool creates objects from a template only when it has none idle, and otherwise
 * hands out the one that has waited longest. A returned object is switched off and parked under
 * the pool's container; Get switches it on and gives it a parent or none. The fixture's template
 * counts every object built and attaches a Recorder writing to a shared journal, so tests can tell
 * reuse from creation and see which wake-up calls an object received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

namespace {

class ObjectPoolTest : public SceneFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, before any object is created, and the container must exist
        // before the pool is given it.
        SceneFixture::SetUp();
        container = GameObject::Create("Pool")->transform();
        pool = ObjectPool(Prefab("Customer",
                                 [this] {
                                     // Counted before naming, so the first object is Customer1 and
                                     // the number in a name gives the order of building.
                                     ++built;
                                     GameObject* go = GameObject::Create("Customer" + std::to_string(built));
                                     auto* r = go->AddComponent<Recorder>();
                                     // Set before the template returns. The object wakes after
                                     // that, which is why its Awake already appears in the
                                     // journal.
                                     r->journal = &journal;
                                     return go;
                                 }),
                          container);
    }
    Transform* container = nullptr;
    ObjectPool pool;
    Journal journal;
    int built = 0;
};

TEST_F(ObjectPoolTest, AnEmptyPoolMakesOneAndAReturnedObjectIsReusedParkedUnderThePool) {
    Transform* park = GameObject::Create("ActiveCustomers")->transform();
    GameObject* a = pool.Get(park);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(built, 1);
    EXPECT_EQ(pool.createdCount(), 1);
    EXPECT_TRUE(a->activeInHierarchy());
    EXPECT_EQ(a->transform()->parent(), park);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Customer1.Awake", "Customer1.OnEnable"}));

    a->transform()->SetPosition({4, 0, 2});
    pool.Return(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), container);
    // Parking changes the parent but not the position. A reused object still stands where it was
    // returned, so whoever takes it has to place it.
    EXPECT_EQ(a->transform()->position(), Vector3(4, 0, 2));
    EXPECT_EQ(pool.idleCount(), 1);
    EXPECT_EQ(journal.Count("Customer1.OnDisable"), 1);

    GameObject* again = pool.Get();
    EXPECT_EQ(again, a);
    EXPECT_EQ(built, 1);
    // Get without a parent takes the object out of the container and leaves it at the top level.
    EXPECT_EQ(again->transform()->parent(), nullptr);
    EXPECT_TRUE(again->activeSelf());
    // Awake runs once in an object's life and OnEnable at each hand-out, so state that must be
    // fresh per use belongs in OnEnable.
    EXPECT_EQ(journal.Count("Customer1.Awake"), 1);
    EXPECT_EQ(journal.Count("Customer1.OnEnable"), 2);
}

TEST_F(ObjectPoolTest, TheLongestIdleGoesFirst) {
    std::vector<GameObject*> out;
    for (int i = 0; i < 12; ++i)
        out.push_back(pool.Get());
    // Returned in a shuffled order, across the ring's growth.
    for (int i : {3, 0, 7, 11, 1, 2, 4, 5, 6, 8, 9, 10})
        pool.Return(out[static_cast<size_t>(i)]);
    for (int i : {3, 0, 7, 11, 1})
        EXPECT_EQ(pool.Get(), out[static_cast<size_t>(i)]);
    // Seven objects are still idle here, so number 3 joins behind them and comes out last,
    // although it was the first one handed out again.
    pool.Return(out[3]);
    for (int i : {2, 4, 5, 6, 8, 9, 10, 3})
        EXPECT_EQ(pool.Get(), out[static_cast<size_t>(i)]);
    EXPECT_EQ(built, 12);
}

TEST_F(ObjectPoolTest, PrewarmedObjectsWaitInactiveAndAwakeWhenHandedOut) {
    pool.Prewarm(3);
    EXPECT_EQ(built, 3);
    EXPECT_EQ(pool.idleCount(), 3);
    EXPECT_EQ(container->childCount(), 3);
    // Prewarmed objects have not woken: neither Awake nor OnEnable has run, and both follow at the
    // first Get.
    EXPECT_TRUE(journal.lines.empty());
    pool.Prewarm(2);
    // Prewarm fills up to the given number of idle objects. With three waiting, a request for two
    // builds nothing.
    EXPECT_EQ(built, 3);

    GameObject* first = pool.Get();
    EXPECT_EQ(first->name, "Customer1");
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"Customer1.Awake", "Customer1.OnEnable"}));
    pool.Get();
    pool.Get();
    EXPECT_EQ(built, 3);
    pool.Get();
    EXPECT_EQ(built, 4);
}

TEST_F(ObjectPoolTest, AnObjectIsPooledOnceAndDestroyedIdleOnesAreDropped) {
    GameObject* a = pool.Get();
    pool.Return(a);
    // Were the object queued twice, two later calls to Get would hand the same object to two
    // users. The second return is dropped with a warning and the idle count stays at 1.
    pool.Return(a);
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "ObjectPool 'Customer': 'Customer1' is already in the pool"));
    // The cast picks the overload for objects, since Return takes components as well.
    pool.Return(static_cast<GameObject*>(nullptr));
    EXPECT_TRUE(log.Contains(LogType::Warning, "nothing to return"));
    EXPECT_EQ(pool.idleCount(), 1);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_EQ(pool.idleCount(), 0);

    // The first object is out, so two new ones are built, which makes three in all.
    pool.Prewarm(2);
    Transform* second = container->GetChild(1);
    Object::Destroy(container->GetChild(0)->gameObject());
    StepFrames(1);
    EXPECT_EQ(pool.idleCount(), 1);
    // The destroyed object was first in line; Get passes over it to the survivor instead of
    // handing out a dead pointer. The next Get finds the pool empty and builds the fourth.
    EXPECT_EQ(pool.Get()->transform(), second);
    EXPECT_EQ(built, 3);
    EXPECT_NE(pool.Get(), nullptr);
    EXPECT_EQ(built, 4);
}

TEST_F(ObjectPoolTest, ComponentsAreHandedOutAndTakenBack) {
    Recorder* r = pool.Get<Recorder>();
    ASSERT_NE(r, nullptr);
    pool.Return(r);
    EXPECT_FALSE(r->gameObject()->activeSelf());
    // Returning the component parked its whole object, so the next typed Get finds the same
    // component on it.
    EXPECT_EQ(pool.Get<Recorder>(), r);
}

TEST(ObjectPoolNoTemplate, GivesNullAndSaysWhy) {
    LogCapture log;
    // A pool made without a template stays usable: its calls give null or do nothing, and they log
    // an error.
    ObjectPool empty;
    EXPECT_EQ(empty.Get(), nullptr);
    EXPECT_EQ(empty.createdCount(), 0);
    empty.Prewarm(2);
    EXPECT_EQ(empty.idleCount(), 0);
    EXPECT_GT(log.Count(LogType::Error), 0);
}

}  // namespace
