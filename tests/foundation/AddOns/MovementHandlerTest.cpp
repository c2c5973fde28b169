/*
 * Checks object flights run by a MovementHandler and the stack wobble worked out by ItemWobbleJob.
 * Flights are started through Extensions, which needs a handler in the scene; stepped frames
 * advance them, and callbacks report their end. The tests cover delays, replacement by a newer
 * flight, followed holders, bad settings, and callbacks that start more flights. The wobble tests
 * need no scene: they run the job directly on WobbleObject values and compare position and
 * rotation after each step or at the end.
 */
#include "foundation/AddOns/MovementHandler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/jobs/Jobs.h"
#include "foundation/AddOns/BazzierCurves.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/ItemWobbleJob.h"
#include "tests/support/SceneFixture.h"

using AddOns::Extensions;

namespace {
// The handler is created before any flight because the Extensions calls look for an existing one.
// Its linear curve is a straight line, so a LinearMove covers equal distances in equal times
// unless a test replaces it.
class Flights : public SceneFixture {
protected:
    // A frame time that sums without rounding, for the tests that count frames to a delay.
    static constexpr float kExactFrame = 1.0f / 32.0f;

    void SetUp() override {
        SceneFixture::SetUp();
        handler = GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
        handler->linearCurve = AnimationCurve::Linear(0, 0, 1, 1);
    }

    Transform* Item(const std::string& name, Vector3 at = {}) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }

    MovementHandler* handler = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(Flights, QuadraticArcPassesItsMiddleAndEndsExactly) {
    Transform* bill = Item("Bill");
    bool done = false;
    // 1 s over 50 frames of 0.02 s: the first moving frame shows the start, so normalizedT
    // reaches 0.5 on frame 26.
    Extensions::BezierMove(
        bill, {10, 0, 0}, nullptr, 1.0f, 0.0f, [&] { done = true; }, false, 7.0f);
    StepFrames(1);
    EXPECT_EQ(bill->position(), (Vector3{0, 0, 0}));
    StepFrames(25);
    ASSERT_EQ(handler->flightCount(), 1);
    EXPECT_NEAR(handler->flights()[0].normalizedT, 0.5f, 1e-5f);
    // The height of 7 belongs to the curve's middle control point, not its top. Half-way, that
    // point has a weight of one half, so the arc passes 0.5 x 7 = 3.5.
    ExpectNear(bill->position(), {5, 3.5f, 0});
    // This reaches frame 52, one more than the 1 s needs, because 50 steps of 0.02 s may add up to
    // slightly less than 1. The end is compared exactly, so the last step has to set the target
    // itself.
    StepFrames(26);
    EXPECT_TRUE(done);
    EXPECT_EQ(bill->position(), (Vector3{10, 0, 0}));
    EXPECT_EQ(handler->flightCount(), 0);
    // At 0.5 the four cubic points weigh 1/8, 3/8, 3/8 and 1/8: x is 12/8 + 4/8 = 2 and y is 12/8
    // + 12/8 = 3.
    EXPECT_EQ(BazzierCurves::CalculateCubicBezierPoint(0.5f, {0, 0, 0}, {0, 4, 0}, {4, 4, 0}, {4, 0, 0}),
              (Vector3{2, 3, 0}));
}

TEST_F(Flights, ADelayHoldsTheStartForItsScaledTime) {
    Transform* bill = Item("Bill", {1, 2, 3});
    Extensions::BezierMove(bill, {10, 0, 0}, nullptr, 1.0f, 0.5f, nullptr, false, 7.0f);
    // Sixteen frames of 1/32 s add up to exactly 0.5 s. With 0.02 s frames, rounding could move
    // the end of the delay by a frame.
    StepFrames(16, kExactFrame);  // 0.5 s
    EXPECT_EQ(bill->position(), (Vector3{1, 2, 3}));
    StepFrames(1, kExactFrame);  // the first moving frame still shows the start
    EXPECT_EQ(bill->position(), (Vector3{1, 2, 3}));
    StepFrames(1, kExactFrame);
    EXPECT_NE(bill->position(), (Vector3{1, 2, 3}));
}

// Starting a flight for an object that is already flying calls the first flight's callback during
// that call. The object doesn't jump to the first target; the new flight starts from where it is.
TEST_F(Flights, ASecondFlightEndsTheFirstWhereTheObjectIs) {
    Transform* bill = Item("Bill");
    int firstDone = 0, secondDone = 0;
    Extensions::LinearMove(
        bill, {10, 0, 0}, nullptr, 1.0f, 0.0f, [&] { ++firstDone; }, false, 0.0f);
    // The first frame shows the start, so eleven frames give 0.2 s of movement, about x 2.
    StepFrames(11);
    const Vector3 midway = bill->position();
    ASSERT_GT(midway.x, 0.0f);
    Extensions::LinearMove(
        bill, {0, 0, -4}, nullptr, 0.5f, 0.0f, [&] { ++secondDone; }, false, 0.0f);
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(bill->position(), midway);
    ASSERT_EQ(handler->flightCount(), 1);
    EXPECT_EQ(handler->flights()[0].startingPosition, midway);
    StepSeconds(0.6f);
    // The replaced flight must not report a second time once its own second would have ended.
    EXPECT_EQ(firstDone, 1);
    EXPECT_EQ(secondDone, 1);
    EXPECT_EQ(bill->position(), (Vector3{0, 0, -4}));
}

TEST_F(Flights, AFollowedFlightLandsOnTheHoldersLastGroundPosition) {
    Transform* bill = Item("Bill");
    Transform* holder = Item("Holder", {5, 9, 0});
    // The target's height of 1 is kept, while x and z follow the holder. The holder ends at about
    // (8, 9, 6), so the item lands at (8, 1, 6) and not at the holder's height.
    Extensions::BezierMove(bill, {5, 1, 0}, holder, 1.0f, 0.0f, nullptr, false, 2.0f);
    for (int i = 0; i < 30; ++i) {
        holder->SetPosition(holder->position() + Vector3{0.1f, 0, 0.2f});
        StepFrames(1);
    }
    const Vector3 last = holder->position();
    StepSeconds(1.0f);
    ExpectNear(bill->position(), {last.x, 1.0f, last.z});
}

TEST_F(Flights, StraightFlightsNeverPassTheirEnd) {
    // A curve that overshoots to 1.5 half-way.
    handler->linearCurve = AnimationCurve{{0, 0, 0, 0}, {0.5f, 1.5f, 0, 0}, {1, 1, 0, 0}};
    Transform* box = Item("Box");
    float furthest = 0.0f;
    Extensions::LinearMove(box, {0, 0, 8}, nullptr, 1.0f, 0.0f, nullptr, false, 7.0f);
    for (int i = 0; i < 60; ++i) {
        StepFrames(1);
        furthest = std::max(furthest, box->position().z);
        // A height of 7 was passed in, but a straight flight stays level.
        EXPECT_EQ(box->position().y, 0.0f);
    }
    EXPECT_EQ(furthest, 8.0f);
}

TEST_F(Flights, ALandedFlightArcsThenSlidesAtItsFactor) {
    handler->landedBezierLandingTime = 0.5f;
    handler->afterLandDeltaTimeModifier = 2.0f;
    Transform* box = Item("Box");
    bool done = false;
    Extensions::LandedBezier(
        box, {8, 0, 0}, nullptr, 2.0f, 0.0f, [&] { done = true; }, false, 3.0f);
    ASSERT_EQ(handler->flightCount(), 1);
    // With a landing time of 0.5, the arc comes down half-way to the target and the rest is a
    // slide.
    EXPECT_EQ(handler->flights()[0].landingPoint, (Vector3{4, 0, 0}));
    // The arc takes half of the 2 s; the slide's half runs twice as fast: about 0.5 s.
    float landedAt = -1.0f, doneAt = -1.0f;
    const float start = Time::time();
    for (int i = 0; i < 200 && !done; ++i) {
        StepFrames(1);
        // A finished flight is taken off the list, so the count is checked before the first entry
        // is read. Progress above 0.5 marks the start of the slide.
        if (landedAt < 0 && handler->flightCount() == 1 && handler->flights()[0].normalizedT > 0.5f)
            landedAt = Time::time() - start;
        if (done) doneAt = Time::time() - start;
    }
    ASSERT_TRUE(done);
    // The arc's 1 s plus the first frame, which shows the start, makes 1.02 s. The margin of 0.03
    // leaves room for one more frame, needed because progress must exceed 0.5.
    EXPECT_NEAR(landedAt, 1.02f, 0.03f);
    // The second half would take 1 s at normal speed; a factor of 2 brings it to 0.5 s.
    EXPECT_NEAR(doneAt - landedAt, 0.5f, 0.05f);
    EXPECT_EQ(box->position(), (Vector3{8, 0, 0}));
}

// Flights of equal length started together finish on the same frame, and the callbacks run from
// the newest back to the oldest. Code that relies on callback order depends on this.
TEST_F(Flights, FlightsEndingTogetherAreCalledBackLastStartedFirst) {
    std::vector<std::string> order;
    for (const char* name : {"a", "b", "c"})
        Extensions::BezierMove(
            Item(name), {1, 0, 0}, nullptr, 0.1f, 0.0f, [&order, name] { order.push_back(name); }, false, 1.0f);
    StepSeconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"c", "b", "a"}));
}

// A callback may start or end flights while the handler finishes others.
TEST_F(Flights, CallbacksMayChangeTheFlightsFreely) {
    Transform* a = Item("a");
    Transform* b = Item("b");
    Transform* c = Item("c", {0, 0, 5});
    std::vector<std::string> order;
    Extensions::BezierMove(
        c, {0, 0, 9}, nullptr, 5.0f, 0.0f, [&] { order.push_back("c"); }, false, 1.0f);
    Extensions::BezierMove(
        a, {1, 0, 0}, nullptr, 0.1f, 0.0f,
        [&] {
            order.push_back("a");
            // Restarts b (which has just finished too) and ends c early.
            Extensions::BezierMove(
                b, {0, 0, -3}, nullptr, 0.1f, 0.0f, [&] { order.push_back("b again"); }, false, 1.0f);
            Extensions::BezierMove(
                c, {0, 0, 5}, nullptr, 0.1f, 0.0f, [&] { order.push_back("c again"); }, false, 1.0f);
        },
        false, 1.0f);
    Extensions::BezierMove(
        b, {2, 0, 0}, nullptr, 0.1f, 0.0f, [&] { order.push_back("b"); }, false, 1.0f);
    StepSeconds(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c"}));
    // The restarted flights are 0.1 s long but began only when the first ones ended, so both are
    // still in the air after 0.2 s.
    EXPECT_EQ(handler->flightCount(), 2);
    StepSeconds(0.2f);
    // c was restarted after b, so when both finish together c reports first.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "c", "c again", "b again"}));
    EXPECT_EQ(b->position(), (Vector3{0, 0, -3}));
    EXPECT_EQ(handler->flightCount(), 0);
}

// The second BezierMove ends the old flight, whose callback starts a third one for the same
// object. That call finds the second flight already entered and ends it as well, so newDone rises
// before the outer call returns. Just the flight to (0, 0, 7) remains, never two moving one
// object.
TEST_F(Flights, AnEndedFlightsCallbackThatFliesTheObjectAgainLeavesOneFlight) {
    Transform* bill = Item("Bill");
    int oldDone = 0, newDone = 0, againDone = 0;
    Extensions::BezierMove(
        bill, {5, 0, 0}, nullptr, 1.0f, 0.0f,
        [&] {
            ++oldDone;
            Extensions::BezierMove(
                bill, {0, 0, 7}, nullptr, 0.2f, 0.0f, [&] { ++againDone; }, false, 1.0f);
        },
        false, 1.0f);
    StepFrames(5);
    Extensions::BezierMove(
        bill, {-5, 0, 0}, nullptr, 1.0f, 0.0f, [&] { ++newDone; }, false, 1.0f);
    EXPECT_EQ(oldDone, 1);
    // The old flight's callback flew the object again, which ended the flight just started.
    EXPECT_EQ(newDone, 1);
    ASSERT_EQ(handler->flightCount(), 1);
    StepSeconds(0.3f);
    EXPECT_EQ(againDone, 1);
    EXPECT_EQ(bill->position(), (Vector3{0, 0, 7}));
}

TEST_F(Flights, FlightsWithoutAPositiveLengthEndOnTheirFirstMovingStep) {
    // NaN makes every ordered comparison false, so a plain check for zero or less would let it
    // through. All three lengths must behave alike.
    for (float duration : {0.0f, -1.0f, std::nanf("")}) {
        Transform* bill = Item("Bill", {1, 1, 1});
        int done = 0;
        Extensions::BezierMove(
            bill, {3, 0, 0}, nullptr, duration, 0.125f, [&] { ++done; }, false, 1.0f);
        // Four frames of 1/32 s use up the 0.125 s delay; the fifth is the first moving step,
        // which must go straight to the target and report once.
        StepFrames(4, kExactFrame);  // the delay still runs
        EXPECT_EQ(done, 0) << duration;
        StepFrames(1, kExactFrame);
        EXPECT_EQ(done, 1) << duration;
        EXPECT_EQ(bill->position(), (Vector3{3, 0, 0})) << duration;
        StepFrames(3);
        EXPECT_EQ(done, 1) << duration;
        EXPECT_EQ(handler->flightCount(), 0) << duration;
    }
}

TEST_F(Flights, ADestroyedObjectDropsItsFlight) {
    Transform* bill = Item("Bill");
    Transform* other = Item("Other");
    int done = 0;
    Extensions::BezierMove(
        bill, {3, 0, 0}, nullptr, 0.5f, 0.0f, [&] { ++done; }, false, 1.0f);
    Extensions::BezierMove(other, {3, 0, 0}, nullptr, 0.5f, 0.0f, nullptr, false, 1.0f);
    StepFrames(3);
    // Destroying the object drops its flight without the callback, unlike replacement by a new
    // flight. The other flight has to carry on and land, and no error may be logged.
    Object::Destroy(bill->gameObject());
    StepFrames(2);
    EXPECT_EQ(handler->flightCount(), 1);
    StepSeconds(1.0f);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(other->position(), (Vector3{3, 0, 0}));
    EXPECT_EQ(log.Count(LogType::Error), 0);
}

TEST_F(Flights, SettingsThatWouldStallAFlightOrTheStackAreRefused) {
    // The fixture's handler goes first, and a frame passes, because a second handler would remove
    // itself while the first is in charge.
    Object::Destroy(handler->gameObject());
    StepFrames(1);
    MovementHandler* h = nullptr;
    {
        BuildScope scope;
        h = GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
        // These values are set after AddComponent, yet the errors are in the log with no frame
        // stepped: the handler checks its settings when the scope closes. A factor of 0 would keep
        // the slide from advancing, and a count of 0 can't be divided by.
        h->afterLandDeltaTimeModifier = 0.0f;
        h->itemsCountToReachMaxBendValue = 0.0f;
    }
    EXPECT_EQ(MovementHandler::Instance.Get(), h);
    EXPECT_TRUE(log.Contains(LogType::Error, "afterLandDeltaTimeModifier"));
    EXPECT_TRUE(log.Contains(LogType::Error, "itemsCountToReachMaxBendValue"));
    h->landedBezierLandingTime = 0.5f;
    Transform* box = Item("Box");
    bool done = false;
    Extensions::LandedBezier(
        box, {8, 0, 0}, nullptr, 1.0f, 0.0f, [&] { done = true; }, false, 3.0f);
    StepSeconds(2.0f);
    EXPECT_TRUE(done);
    // A later bad value is refused at the next flight as well.
    h->afterLandDeltaTimeModifier = -3.0f;
    Extensions::LandedBezier(box, {0, 0, 0}, nullptr, 1.0f, 0.0f, nullptr, false, 3.0f);
    // The bad factor is replaced by 1, the slide's normal speed, so the setting itself changes and
    // not just this one flight.
    EXPECT_EQ(h->afterLandDeltaTimeModifier, 1.0f);
    ItemWobbleJob job;
    h->itemsCountToReachMaxBendValue = 0.0f;
    // The job takes its bend count through this call, and a count of 0 on the handler reaches it
    // as 20.
    job.WithBendOf(h);
    EXPECT_EQ(job.itemsCountToReachMaxBendValue, 20.0f);
}

TEST_F(Flights, ASecondHandlerRemovesItselfAndTheFirstStaysInCharge) {
    auto* second = GameObject::Create("Second")->AddComponent<MovementHandler>();
    EXPECT_EQ(MovementHandler::Instance.Get(), handler);
    // Held as a Ref because the object is destroyed during the next frame; a Ref then tests false,
    // while the raw pointer would dangle.
    Ref<GameObject> secondObject = second->gameObject();
    StepFrames(1);
    EXPECT_FALSE(secondObject);
}

TEST_F(Flights, NoHandlerSkipsTheFlightWithAnError) {
    Object::Destroy(handler->gameObject());
    StepFrames(1);
    Transform* bill = Item("Bill");
    // Without a handler the call logs and returns, and no flight is started.
    Extensions::BezierMove(bill, {3, 0, 0}, nullptr, 0.5f, 0.0f, nullptr, false, 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "No MovementHandler"));
}

TEST_F(Flights, TheVerticalCurveFollowsTheHandlerAndKeepsTheObjectsFlight) {
    handler->transform()->SetPosition({3, 3, 3});
    Transform* bill = Item("Bill", {2, 0, 0});
    Extensions::BezierMove(bill, {0, 0, 6}, nullptr, 1.0f, 0.0f, nullptr, false, 1.0f);
    Extensions::VerticalCurveMovement(bill, {4, 2, 0}, true, 0.5f, 0.0f, false, true, nullptr);
    // Unlike a new BezierMove or LinearMove, this call leaves the object's running flight alone,
    // so two are listed.
    ASSERT_EQ(handler->flightCount(), 2);
    // The middle's x of 7 equals the 4 passed in plus the handler's x of 3, while y and z stay as
    // passed.
    EXPECT_EQ(handler->flights()[1].midPoint, (Vector3{7, 2, 0}));
}

TEST_F(Flights, OneWorkerAndManyGiveTheSameBits) {
    // Each run rebuilds the scene, sets the worker count after the reset and seeds Random alike,
    // so the worker count is the only difference between runs. The fixture's handler pointer is
    // replaced too, since the reset ends the old scene.
    auto run = [&](int workers) {
        ResetEngine();
        Jobs::SetWorkerCount(workers);
        handler = GameObject::Create("MovementHandler")->AddComponent<MovementHandler>();
        handler->linearCurve = AnimationCurve{{0, 0, 0, 2}, {0.6f, 1.2f, 0, 0}, {1, 1, -1, 0}};
        handler->landedBezierLandingTime = 0.4f;
        handler->afterLandDeltaTimeModifier = 1.7f;
        Random::InitState(11);
        std::vector<Transform*> items;
        Transform* holder = Item("Holder", {0, 0, 0});
        for (int i = 0; i < 3000; ++i) {
            // Values in a braced list are evaluated left to right, so the random draws always fall
            // in the same order. As plain function arguments their order would be open.
            Transform* t =
                Item("i", {Random::Range(-9.0f, 9.0f), Random::Range(0.0f, 2.0f), Random::Range(-9.0f, 9.0f)});
            items.push_back(t);
            Vector3 to{Random::Range(-20.0f, 20.0f), Random::Range(0.0f, 3.0f), Random::Range(-20.0f, 20.0f)};
            float time = Random::Range(0.1f, 2.0f), delay = Random::Range(0.0f, 0.5f);
            // The flights divide evenly into the three kinds, 1000 each, and some of the curved
            // ones follow the moving holder.
            switch (i % 3) {
                case 0:
                    Extensions::BezierMove(t, to, i % 2 ? holder : nullptr, time, delay, nullptr, false, 7.0f);
                    break;
                case 1:
                    Extensions::LinearMove(t, to, nullptr, time, delay, nullptr, false, 0.0f);
                    break;
                default:
                    Extensions::LandedBezier(t, to, i % 2 ? holder : nullptr, time, delay, nullptr, false, 3.0f);
                    break;
            }
        }
        std::vector<float> trace;
        // Sixty frames are 1.2 s, while delay and flight together take up to 2.5 s, so the trace
        // holds waiting, moving and landed objects.
        for (int frame = 0; frame < 60; ++frame) {
            holder->SetPosition({frame * 0.3f, 0, frame * -0.1f});
            StepFrames(1);
            for (Transform* t : items) {
                Vector3 p = t->position();
                trace.insert(trace.end(), {p.x, p.y, p.z});
            }
        }
        return trace;
    };
    const std::vector<float> serial = run(1);
    EXPECT_EQ(Jobs::workerCount(), 1);
    for (int workers : {2, 8}) {
        const std::vector<float> parallel = run(workers);
        EXPECT_EQ(Jobs::workerCount(), workers);
        // The sizes are asserted first so that memcmp can't read past the end of either trace.
        ASSERT_EQ(parallel.size(), serial.size());
        // Comparing bytes is stricter than comparing floats: it tells -0 from +0 and finds
        // last-bit differences that a tolerance would hide.
        EXPECT_EQ(std::memcmp(parallel.data(), serial.data(), serial.size() * sizeof(float)), 0) << workers;
    }
}

TEST(StackWobble, HeightGlideTakesSixStepsAndRestartsWhenRemoved) {
    WobbleObject w;
    w.initialY = 0.0f;
    w.Y = 1.0f;
    ItemWobbleJob job;
    // A single object serves as an array of one, so Execute is called with index 0.
    job.wobbleObjectsJobArray = &w;
    for (int step = 1; step <= 6; ++step) {
        job.Execute(0);
        // Exact equality is expected on the sixth step and on no earlier one, so the glide must
        // end precisely on Y.
        EXPECT_EQ(w.localPos.y == 1.0f, step == 6) << step;
    }
    w.isRemoved = true;
    job.Execute(0);
    // Removal sends the glide back to initialY, and its first step covers a fifth of the way from
    // 0 to 1.
    EXPECT_NEAR(w.localPos.y, 0.2f, 1e-6f);
}

TEST(StackWobble, StopSwingEndsAfterFiftyOneSteps) {
    WobbleObject w;
    w.point1 = {1, 0, 2};
    w.point2 = {350, 0, 10};
    w.curveMultiplier = 0.5f;
    ItemWobbleJob job;
    job.wobbleObjectsJobArray = &w;
    job.isWobbling = job.isStopTilting = true;
    int steps = 0;
    // The limit of 100 turns a t that never reaches 1 into a failed count instead of an endless
    // loop.
    while (w.t < 1.0f && steps < 100) {
        job.Execute(0);
        ++steps;
    }
    EXPECT_EQ(steps, 51);
    // point2 supplies the rotation and the multiplier scales it: -10 x 0.5 = -5. Used as it
    // stands, 350 would swing the item the long way round.
    EXPECT_EQ(w.localRot.x, -5.0f);  // 350 read as -10
    // The position comes from point1 in the same way: its z of 2 times 0.5 is 1.
    EXPECT_EQ(w.localPos.z, 1.0f);
    w.curveMultiplier = 2.0f;
    job.Execute(0);
    // Once t has reached 1 the swing is over, so the new multiplier, which would give 4, has no
    // effect.
    EXPECT_EQ(w.localPos.z, 1.0f);
}

TEST(StackWobble, TiltsEaseTowardsTheirTargets) {
    struct Case {
        bool back, clockWise;
        int place;
        Vector3 pos, rot;
    };
    // One step moves 5 % of the way from zero.
    for (const Case& c : {Case{true, false, 10, {0, 0, -0.05f * 0.5f * 0.03f * 10}, {-0.05f * 0.3f * 10, 0, 0}},
                          Case{true, false, 40, {0, 0, -0.05f * 2.0f * 0.03f * 20}, {-0.05f * 0.3f * 20, 0, 0}},
                          Case{false,
                               false,
                               10,
                               {0.05f * 0.5f * 0.03f * 10, 0, -0.05f * 0.5f * 0.03f * 10},
                               {-0.05f * 0.3f * 10, 0, -0.05f * 0.3f * 10}},
                          Case{false,
                               true,
                               10,
                               {-0.05f * 0.5f * 0.03f * 10, 0, -0.05f * 0.5f * 0.03f * 10},
                               {-0.05f * 0.3f * 10, 0, 0.05f * 0.3f * 10}}}) {
        // The job finds an item by its place in the stack, so the array must reach up to and
        // include that index.
        std::vector<WobbleObject> items(static_cast<size_t>(c.place + 1));
        for (auto& w : items)
            w.yt = 1.0f;
        ItemWobbleJob job;
        job.wobbleObjectsJobArray = items.data();
        job.isWobbling = true;
        job.isBackTilting = c.back;
        job.isClockWise = c.clockWise;
        // A swing left part-way at 0.7 must be set back to 0 by a tilting step, so that the next
        // stop swing runs its full length.
        items[static_cast<size_t>(c.place)].t = 0.7f;
        job.Execute(c.place);
        const WobbleObject& w = items[static_cast<size_t>(c.place)];
        ExpectNear(w.localPos, c.pos, 1e-6f);
        ExpectNear(w.localRot, c.rot, 1e-5f);
        EXPECT_EQ(w.t, 0.0f);
    }
}
