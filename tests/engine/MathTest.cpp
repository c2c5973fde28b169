/*
 * Checks the engine's math types against results that can be worked out by hand: rotation order
 * and handedness, interpolation, vector edge cases, scalar helpers, colour conversion and
 * matrices. No scene or engine is started. Most rotations are tested by turning an axis vector and
 * comparing where it lands, since the same rotation can be written as more than one quaternion.
 */
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"

namespace {
// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST(Math, EulerAppliesZThenXThenYAndReadsBackIn0To360) {
    // These three lines fix the sign of each axis: a positive turn about y takes forward to right,
    // one about x tips forward down, and one about z takes right to up.
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), Vector3::down());
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    // z first, then x, then y.
    Quaternion q = Quaternion::Euler(30, 45, 60);
    // In a quaternion product the rightmost factor acts on the vector first, so z stands last
    // here.
    Quaternion manual = Quaternion::AngleAxis(45, Vector3::up()) * Quaternion::AngleAxis(30, Vector3::right()) *
                        Quaternion::AngleAxis(60, Vector3::forward());
    EXPECT_TRUE(q == manual);
    struct Case {
        Vector3 in, out;
    };
    // Negative angles come back with 360 added, so -10 reads as 350, and 370 wraps to 10. The x
    // angles stay within 90 degrees of level, because beyond that the same rotation reads back as
    // a different triple.
    for (Case c : {Case{{30, 45, 60}, {30, 45, 60}}, Case{{-10, -20, -30}, {350, 340, 330}},
                   Case{{0, 370, 0}, {0, 10, 0}}, Case{{10, 200, 5}, {10, 200, 5}}}) {
        ExpectNear(Quaternion::Euler(c.in).eulerAngles(), c.out, 1e-2f);
    }
}

TEST(Math, TheTurnAboutXAloneIsExactlyThatOfTheThreeTurns) {
    // Unnormalised, near the poles and past them: the x turn read alone is the same float.
    const Quaternion cases[] = {Quaternion::Euler(30, 45, 60),    Quaternion::Euler(319.9f, 0, 0),
                                Quaternion::Euler(89.99f, 10, 0), Quaternion::Euler(-90, 30, 20),
                                Quaternion::Euler(200, 170, 3),   Quaternion{0.3f, -0.2f, 0.9f, 1.7f},
                                Quaternion{0, 0, 0, -1}};
    for (const Quaternion& q : cases)
        EXPECT_EQ(q.eulerAngleX(), q.eulerAngles().x) << q.x << " " << q.y << " " << q.z << " " << q.w;
}

TEST(Math, LookRotationSlerpAndAngles) {
    ExpectNear(Quaternion::LookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    // Facing straight back must be a turn about y, not a flip over the top, so up stays up.
    ExpectNear(Quaternion::LookRotation({0, 0, -1}) * Vector3::up(), Vector3::up());
    // Looking straight up is a special case: the view direction is parallel to the default up
    // vector, so the usual cross product gives no side axis. The expected result is that up tips
    // to point backwards.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::up(), {0, 0, -1});
    // A zero direction defines no rotation, and identity is the agreed answer.
    EXPECT_TRUE(Quaternion::LookRotation(Vector3::zero()) == Quaternion::identity());
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_TRUE(Quaternion::Slerp(a, b, 2.0f) == b) << "slerp clamps at 1";
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    ExpectNear(Quaternion::FromToRotation(Vector3::forward(), Vector3::up()) * Vector3::forward(), Vector3::up());
}

TEST(Math, VectorConventions) {
    // A vector as short as 1e-6 is treated as having no direction and gives zero instead of a
    // magnified rounding error.
    EXPECT_EQ((Vector3{0, 1e-6f, 0}).normalized(), Vector3::zero());
    ExpectNear((Vector3{0, 3, 4}).normalized(), {0, 0.6f, 0.8f});
    // The operand order matters: swapping up and forward would give left.
    EXPECT_EQ(Vector3::Cross(Vector3::up(), Vector3::forward()), Vector3::right());
    EXPECT_NEAR(Vector3::Angle(Vector3::forward(), Vector3::right()), 90.0f, 1e-4f);
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2.0f), (Vector3{10, 0, 0}));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3.0f), (Vector3{3, 0, 0}));
}

TEST(Math, ScalarHelpers) {
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2) << "half rounds to even";
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::Clamp01(1.5f), 1.0f);
    // The factor of -1 is clamped to 0, so the result is the start value and not -10.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, -1), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    // The difference takes the short way across 0: 350 to 10 is +20, not -340.
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 1, 0.25f), 0.25f);
    // The result stays in the range from 0 up to the length, so -1 wraps to 2, whereas fmod would
    // return -1.
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2.0f);
    // SmoothDamp keeps its speed in velocity between calls, so the caller must pass the same
    // variable each time. The second loop starts from the speed the first one left behind.
    float velocity = 0.0f, x = 0.0f;
    // 200 steps of 0.02 s make 4 s, far longer than the smoothing time of 0.3 s, so the value has
    // settled by then.
    for (int i = 0; i < 200; ++i)
        x = Mathf::SmoothDamp(x, 10.0f, velocity, 0.3f, 0.02f);
    EXPECT_NEAR(x, 10.0f, 1e-2f) << "smoothing settles on the target";
    for (int i = 0; i < 200; ++i) {
        float before = x;
        x = Mathf::SmoothDamp(x, 0.0f, velocity, 0.3f, 0.02f);
        // Each step may only go down or stay level. The small allowance covers float rounding near
        // the target.
        ASSERT_LE(x, before + 1e-6f) << "never overshoots moving down";
    }
}

TEST(Math, ColoursAndMatrices) {
    // A hue of one third of the circle is pure green.
    Color c = Color::HSVToRGB(1.0f / 3.0f, 1.0f, 1.0f);
    EXPECT_NEAR(c.g, 1.0f, 1e-5f);
    float h, s, v;
    Color::RGBToHSV({0.2f, 0.4f, 0.8f}, h, s, v);
    // The round trip goes through a value of 0.8 and a saturation of 0.6 / 0.8 = 0.75, and must
    // bring back the original channels.
    Color back = Color::HSVToRGB(h, s, v);
    EXPECT_NEAR(back.r, 0.2f, 1e-5f);
    EXPECT_NEAR(back.b, 0.8f, 1e-5f);
    Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale acts first, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), turns to (2,
    // 0, 0) and moves to (3, 2, 3). The inverse on the next line undoes all three.
    ExpectNear(m.MultiplyPoint3x4({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.inverse().MultiplyPoint3x4({3, 2, 3}), {0, 0, 1});
}
