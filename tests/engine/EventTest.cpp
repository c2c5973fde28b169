/*
 * Checks how an Event stores, finds, calls and drops its handlers. Handlers are added under an
 * owner and a method or name, or under a name alone, and counters show which of them an Invoke
 * reached. The last test covers Callback, whose equality rests on identity.
 */
#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"

namespace {
struct Listener {
    int hits = 0;
    void OnHit(int n) { hits += n; }
};

// Unlike Listener, this is an engine object, so an Event can tell that it has been destroyed.
class ListenerBehaviour : public Behaviour {
public:
    int hits = 0;
    void OnHit(int n) { hits += n; }
};
}  // namespace

class Events : public SceneFixture {};

TEST_F(Events, HandlersAreIdentifiedByOwnerAndKeyAndDuplicatesCount) {
    Event<int> e;
    Listener a, b;
    e.Add(&a, &Listener::OnHit);
    e.Add(&a, &Listener::OnHit);
    e.Add(&b, &Listener::OnHit);
    EXPECT_EQ(e.CountOf(&a, &Listener::OnHit), 2);
    e.Invoke(1);
    EXPECT_EQ(a.hits, 2);
    EXPECT_EQ(b.hits, 1);
    // One Remove takes away one of the two registrations, so the next Invoke adds 1 to a, giving 2
    // + 1 = 3.
    EXPECT_TRUE(e.Remove(&a, &Listener::OnHit));
    e.Invoke(1);
    EXPECT_EQ(a.hits, 3);
    EXPECT_TRUE(e.Remove(&a, &Listener::OnHit));
    EXPECT_FALSE(e.Remove(&a, &Listener::OnHit));
    e.Invoke(1);
    EXPECT_EQ(a.hits, 3);
    EXPECT_EQ(b.hits, 3);
}

TEST_F(Events, NamedHandlersAreRemovedByName) {
    Event<> e;
    Listener owner;
    int x = 0, y = 0;
    e.Add(&owner, "x", [&] { ++x; });
    e.Add(&owner, "y", [&] { ++y; });
    e.Remove(&owner, "x");
    e.Invoke();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    e.RemoveAll(&owner);
    EXPECT_TRUE(e.empty());
}

TEST_F(Events, DispatchWorksOnASnapshot) {
    Event<> e;
    Listener owner;
    int first = 0, added = 0;
    e.Add(&owner, "first", [&] {
        ++first;
        // The running handler drops its own registration, so the Event must not depend on its list
        // staying unchanged while it calls out.
        e.Remove(&owner, "first");  // removes itself
        e.Add(&owner, "added", [&] { ++added; });
    });
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 0) << "a handler added during dispatch waits for the next one";
    e.Invoke();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(added, 1);
}

TEST_F(Events, HandlersOfDestroyedObjectsAreSkipped) {
    Event<int> e;
    auto* l = GameObject::Create("listener")->AddComponent<ListenerBehaviour>();
    e.Add(l, &ListenerBehaviour::OnHit);
    e.Invoke(2);
    EXPECT_EQ(l->hits, 2);
    Object::Destroy(l->gameObject());
    StepFrames(1);
    int reached = 0;
    // Registered after the dead handler, so its count shows that the Invoke got past that one.
    e.Add("probe", [&](int) { ++reached; });
    e.Invoke(2);  // the dead listener would touch freed memory (ASan) without the owner check
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(e.Count(), 2) << "the dead handler stays registered but is skipped";
}

TEST_F(Events, AThrowingHandlerIsLoggedAndTheRestRun) {
    Event<> e;
    int after = 0;
    e.Add("bad", [] { throw std::runtime_error("bad handler"); });
    // Added after the throwing handler: it would not run if the exception ended the dispatch.
    e.Add("good", [&] { ++after; });
    e.Invoke();
    EXPECT_EQ(after, 1);
    EXPECT_TRUE(log.Contains(LogType::Error, "bad handler"));
}

TEST_F(Events, CallbacksCompareByIdentity) {
    Listener a, b;
    Callback<int> ca(&a, &Listener::OnHit), ca2(&a, &Listener::OnHit), cb(&b, &Listener::OnHit);
    EXPECT_TRUE(ca == ca2);
    EXPECT_FALSE(ca == cb);
    // A plain function has no owner or method to compare, so it equals its copies but not another
    // callback built from a lambda with the same text.
    Callback<int> anon([](int) {});
    Callback<int> anonCopy = anon;
    Callback<int> other([](int) {});
    EXPECT_TRUE(anon == anonCopy);
    EXPECT_FALSE(anon == other);
    ca(4);
    EXPECT_EQ(a.hits, 4);
}
