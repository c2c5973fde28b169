/*
 * Checks curves and the followers that move along them by comparing positions, directions and
 * distances with values worked out by hand, mostly on an L-shaped path 20 m long. A test builds a
 * path, puts a walker on it, steps the engine frame by frame and reads back distance, percent,
 * facing and any triggers that fired. Walkers advance only while frames are stepped, at 0.02 s a
 * frame, so a speed of 5 covers 0.1 m per frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

// The tolerance holds for each component on its own, not for the distance between the two points.
void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

class SplineTest : public SceneFixture {
protected:
    // An L of two 10 m legs: along +x, then along +z.
    Spline* Corner(Spline::Type type = Spline::Type::Linear) {
        auto* s = GameObject::Create("Path")->AddComponent<Spline>();
        s->SetType(type);
        s->SetPoints({{0, 0, 0}, {10, 0, 0}, {10, 0, 10}});
        return s;
    }
    // The scope delays the follower's waking until the function returns, so it wakes with its
    // spline, speed and wrap mode already set.
    SplineFollower* Walker(Spline* s, float speed, SplineFollower::Wrap wrap) {
        BuildScope scope;
        auto* f = GameObject::Create("Walker")->AddComponent<SplineFollower>();
        f->spline = s;
        f->followSpeed = speed;
        f->wrapMode = wrap;
        return f;
    }
};

TEST_F(SplineTest, PercentsAreShareOfTheWorldLength) {
    Spline* s = Corner();
    EXPECT_NEAR(s->length(), 20.0f, 1e-3f);
    // A quarter of 20 m is 5 m, halfway along the first leg. Percents outside 0 to 1 are clamped
    // to the ends, as -1 and 2 show below.
    ExpectNear(s->EvaluatePosition(0.25f), {5, 0, 0});
    ExpectNear(s->EvaluatePosition(0.75f), {10, 0, 5});
    ExpectNear(s->EvaluatePosition(-1.0f), {0, 0, 0});
    ExpectNear(s->EvaluatePosition(2.0f), {10, 0, 10});
    ExpectNear(s->EvaluateDirection(0.25f), Vector3::right());
    ExpectNear(s->EvaluateDirection(0.75f), Vector3::forward());
    ExpectNear(s->EvaluateDirection(1.0f), Vector3::forward());
    // The nearest point on the path is (4, 0, 0), 4 m along, and 4 / 20 = 0.2.
    EXPECT_NEAR(s->Project({4, 3, -1}), 0.2f, 1e-3f);

    // The points are the object's: placement and scale carry the curve along.
    s->transform()->SetPosition({0, 0, 5});
    s->transform()->SetLocalScale({2, 2, 2});
    EXPECT_NEAR(s->length(), 40.0f, 1e-3f);
    // Scaled by two, the first leg runs 20 m from (0, 0, 5), so a quarter of the 40 m is 10 m
    // along it.
    ExpectNear(s->EvaluatePosition(0.25f), {10, 0, 5});

    auto* empty = GameObject::Create("Nothing")->AddComponent<Spline>();
    empty->transform()->SetPosition({1, 2, 3});
    // Without points the curve collapses to the object's own position, and its direction is zero
    // rather than an arbitrary axis.
    EXPECT_EQ(empty->length(), 0.0f);
    EXPECT_EQ(empty->EvaluatePosition(0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(empty->EvaluateDirection(0.5f), Vector3::zero());
}

TEST_F(SplineTest, ACatmullRomCurvePassesThroughItsPointsAndClosesOnItself) {
    // No type is set here: the curved form is the default, whereas Corner asks for straight legs.
    Spline* s = GameObject::Create("Loop")->AddComponent<Spline>();
    std::vector<Vector3> points = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 1, 10}};
    s->SetPoints(points);
    for (Vector3 p : points)
        ExpectNear(s->EvaluatePosition(s->Project(p)), p, 2e-3f);
    // Bent, so longer than its chords.
    EXPECT_GT(s->length(), 10.0f + 10.0f + std::sqrt(101.0f));
    ExpectNear(s->EvaluatePosition(1.0f), points.back());

    // Closing adds a stretch from the last point back to the first, so percent 1 moves from
    // points.back() to points[0].
    s->SetClosed(true);
    ExpectNear(s->EvaluatePosition(0.0f), points[0]);
    ExpectNear(s->EvaluatePosition(1.0f), points[0]);
    ExpectNear(s->EvaluatePosition(s->Project(points[3])), points[3], 2e-3f);
    // Equal percents are equal distances along the curve (to within the arc-length
    // table's samples).
    float L = s->length();
    for (float p : {0.1f, 0.4f, 0.8f})
        EXPECT_NEAR(Vector3::Distance(s->EvaluatePosition(p), s->EvaluatePosition(p + 0.01f)), L * 0.01f, L * 2e-4f);
}

TEST_F(SplineTest, AFollowerMovesAtItsSpeedAndWrapsByItsMode) {
    struct Case {
        const char* what;
        SplineFollower::Wrap wrap;
        float speed;
        float seconds;
        float distance;
        float speedAfter;
        Vector3 facing;
    };
    using W = SplineFollower::Wrap;
    // Expected distances come from folding speed times seconds onto 20 m. At 5 m/s for 5 s, 25 m
    // loops to 5 or bounces back to 15; 9 s gives 45 m, two full passes and 5 m more. Ping-pong
    // records its direction in the sign of followSpeed, while the default mode clamps the distance
    // and keeps the speed. Facing follows the direction of travel, even when held at an end.
    for (auto c : {Case{"default, on the way", W::Default, 5, 1, 5, 5, Vector3::right()},
                   Case{"default, stops at the end", W::Default, 5, 6, 20, 5, Vector3::forward()},
                   Case{"loop: round again", W::Loop, 5, 5, 5, 5, Vector3::right()},
                   Case{"ping-pong: turned back", W::PingPong, 5, 5, 15, -5, Vector3::back()},
                   Case{"ping-pong: back again", W::PingPong, 5, 9, 5, 5, Vector3::right()},
                   Case{"default backwards stays at the start", W::Default, -5, 1, 0, -5, Vector3::left()}}) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh world, so the path and walker are created after the reset.
        ResetEngine();
        SplineFollower* f = Walker(Corner(), c.speed, c.wrap);
        // Adding a half rounds to the nearest frame; a bare cast could drop one when the division
        // lands just below a whole number.
        StepFrames(static_cast<int>(c.seconds / kFrame + 0.5f));
        EXPECT_NEAR(f->distance(), c.distance, 1e-3f);
        EXPECT_NEAR(f->percent(), c.distance / 20.0f, 1e-4f);
        EXPECT_FLOAT_EQ(f->followSpeed, c.speedAfter);
        ExpectNear(f->transform()->position(), f->spline->EvaluatePosition(c.distance / 20.0f));
        ExpectNear(f->transform()->forward(), c.facing);
    }
}

TEST_F(SplineTest, AFollowerCanStartAnywhereStandStillAndGoBackwards) {
    SplineFollower* f = Walker(Corner(), -5, SplineFollower::Wrap::PingPong);
    // Placing the follower moves its transform at once, before any frame is stepped.
    f->SetPercent(1.0f);
    ExpectNear(f->transform()->position(), {10, 0, 10});
    StepFrames(50);
    EXPECT_NEAR(f->distance(), 15.0f, 1e-3f);
    ExpectNear(f->transform()->forward(), Vector3::back());
    f->follow = false;
    StepFrames(20);
    EXPECT_NEAR(f->distance(), 15.0f, 1e-3f);
    f->follow = true;
    f->applyRotation = false;
    f->transform()->SetRotation(Quaternion::identity());
    // 20 frames are 0.4 s, so it goes 2 m further back, from 15 to 13, and leaves the rotation to
    // the caller.
    StepFrames(20);
    EXPECT_NEAR(f->distance(), 13.0f, 1e-3f);
    EXPECT_EQ(f->transform()->rotation(), Quaternion::identity());
}

TEST_F(SplineTest, TriggersFireWhenPassedInTheirDirections) {
    Spline* s = Corner();
    std::vector<std::string> fired;
    auto listen = [&](float percent, Spline::Trigger::Direction d, std::string name) {
        // The name is captured by value because the handler outlives this call; fired is shared by
        // reference.
        s->AddTrigger(percent, d).onCross.Add(name, [&fired, name](SplineFollower*) { fired.push_back(name); });
    };
    using D = Spline::Trigger::Direction;
    listen(0.5f, D::Forward, "half-out");
    listen(0.25f, D::Backward, "quarter-back");
    listen(0.75f, D::Both, "three-quarters");
    listen(1.0f, D::Both, "end");
    SplineFollower* f = Walker(s, 5, SplineFollower::Wrap::PingPong);
    // 50 m of travel ends at the halfway mark on the second way out, which gives the last
    // "half-out". The end trigger listens both ways yet fires once per turn.
    StepSeconds(10.0f);
    // Out to the end (4 s) and back to the start (8 s), then out again.
    EXPECT_EQ(fired, (std::vector<std::string>{"half-out", "three-quarters", "end", "three-quarters", "quarter-back",
                                               "half-out"}));

    // Several in one frame fire in the order they are passed, not the order they were
    // added; putting the follower somewhere fires nothing.
    fired.clear();
    f->SetPercent(0.0f);
    f->followSpeed = 600.0f;  // 12 m in a frame
    listen(0.55f, D::Forward, "b");
    listen(0.52f, D::Forward, "a");
    // The 12 m step passes 10, 10.4 and 11 m, so "a" comes before "b" although it was added later.
    // The trigger at 15 m is out of reach, and the one at 5 m only listens backwards.
    StepFrames(1);
    EXPECT_EQ(fired, (std::vector<std::string>{"half-out", "a", "b"}));
}

TEST_F(SplineTest, AHugeStepOnATinyLoopEnds) {
    auto* s = GameObject::Create("Tiny")->AddComponent<Spline>();
    s->SetPoints({{0, 0, 0}, {1e-4f, 0, 0}});
    SplineFollower* f = Walker(s, 1000.0f, SplineFollower::Wrap::Loop);
    // Each frame moves 20 m on a path of about 0.0001 m, some 200,000 laps, and the wrapped
    // distance must still land within the path.
    StepFrames(3);
    EXPECT_GE(f->distance(), 0.0f);
    EXPECT_LE(f->distance(), s->length());
}

}  // namespace
