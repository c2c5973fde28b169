// Free handlers (a key, no owner) next to member handlers of an Event.

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class EventFreeHandlerTest : public SceneFixture {};

struct Counter {
    int calls = 0;
    void Hit(int n) { calls += n; }
};

TEST_F(EventFreeHandlerTest, AKeyAndAFunctionAddAFreeHandlerThatTheKeyRemoves) {
    Event<int> e;
    int seen = 0;
    Counter counter;
    e.Add("free", [&](int n) { seen += n; });
    e.Add(&counter, &Counter::Hit);
    e.Invoke(2);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(counter.calls, 2);
    EXPECT_TRUE(e.Remove("free"));
    e.Invoke(3);
    EXPECT_EQ(seen, 2);
    EXPECT_EQ(counter.calls, 5);
}

}  // namespace
