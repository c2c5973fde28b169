/*
 * Drives a race camera through its start view, its intro blend and its follow, and compares
 * position and rotation with framings worked out in the tests. Build makes the camera and its
 * target, one frame puts up the start view, and Begin sets the flag that lets the intro run. Tests
 * of later behaviour either step past the 36 intro frames or clear isFirstTime to go straight to
 * the follow. The camera and the player's racer are also reached through statics, so tests that
 * loop over cases reset the engine and build again for each.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "race/Camera/CameraController.h"
#include "race/Player/VehicleController.h"
#include "tests/support/SceneFixture.h"

namespace {
// Holds a body at a velocity after the physics step, so the camera reads exactly it.
class HoldVelocity : public Behaviour {
public:
    Ref<Rigidbody> body;
    Vector3 velocity;

protected:
    void Update() override {
        // Gravity changes the speed in every physics step; writing it again here puts the exact
        // value back. Without a body the component does nothing.
        if (body) body->SetVelocity(velocity);
    }
};

void ExpectNear(Vector3 got, Vector3 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(got.x, expected.x, tolerance);
    EXPECT_NEAR(got.y, expected.y, tolerance);
    EXPECT_NEAR(got.z, expected.z, tolerance);
}

// Compares the angle between the two rather than four components, because a quaternion and its
// negation are the same rotation.
void ExpectSameRotation(Quaternion got, Quaternion expected) {
    EXPECT_NEAR(Quaternion::Angle(got, expected), 0.0f, 0.05f);
}
}  // namespace

// Holds the scene the tests share: a target one unit above the origin and a camera that starts
// away from every framing.
class CameraControllerTest : public SceneFixture {
protected:
    // A camera with its defaults and a target at the start line. Built before the first
    // frame, as the race scene builds them.
    void Build(bool withTarget = true) {
        BuildScope scope;
        targetObject = GameObject::Create("CameraTarget");
        targetObject->transform()->SetPosition({0, 1, 0});
        GameObject* cam = GameObject::Create("Main Camera");
        cam->transform()->SetPosition(kAuthored);
        camera = cam->AddComponent<CameraController>();
        // Without a target the camera is left as created, which the test of a missing target
        // relies on.
        if (withTarget) camera->target = targetObject->transform();
    }

    // Where the camera sits for a framing: behind the target along the rotated forward.
    static Vector3 Framed(Vector3 target, Quaternion rotation, float distance) {
        // Pitching down lifts the camera: 28 behind at 25° down puts it 28 x sin 25° = 11.83 above
        // the target, at y 12.83 for a target at y 1.
        return target - (rotation * Vector3::forward()) * distance;
    }

    // Stands in for the play button. Until it is called the camera keeps its start view.
    void Begin() { camera->firstTouch = true; }

    // None of the framings lands here, so a camera still at this spot has not been placed by one.
    static constexpr Vector3 kAuthored{3, 8, -10};
    GameObject* targetObject = nullptr;
    CameraController* camera = nullptr;
};

TEST_F(CameraControllerTest, CreationSetsTheStaticsAndTheStartViewStandsUntilThePlayButton) {
    Build();
    EXPECT_EQ(CameraController::inst.Get(), camera);
    EXPECT_TRUE(CameraController::isSetup);
    EXPECT_TRUE(CameraController::NotStuntObstacle);
    EXPECT_TRUE(camera->_NotStuntObstacle);
    StepFrames(1);
    const Quaternion start = Quaternion::Euler(25, -20, 0);
    const Vector3 startPosition = Framed({0, 1, 0}, start, 28);
    ExpectSameRotation(camera->transform()->rotation(), start);
    ExpectNear(camera->transform()->position(), startPosition);

    // The racer runs off (the target moves) but the race has not begun.
    for (int i = 0; i < 100; ++i) {
        targetObject->transform()->SetPosition({0, 1, static_cast<float>(i)});
        StepFrames(1);
    }
    // Compared exactly, since a camera that waits must not be moved at all, not even by a rounding
    // error.
    EXPECT_EQ(camera->transform()->position(), startPosition);
    ExpectSameRotation(camera->transform()->rotation(), start);
    EXPECT_EQ(camera->firstTimeLerp, 0.0f);
    EXPECT_TRUE(camera->isFirstTime);
}

TEST_F(CameraControllerTest, IntroAndFollowFrameByFrame) {
    // The intro blends the start view (28 behind, 25° down, -20° round) into the slow
    // framing (15 behind, 15° down, -32.5° round) at 1.4 per second; then the follow keeps
    // the framing behind the moving target.
    Build();
    StepFrames(1);
    Begin();
    struct Row {
        int frame;  // frames since the play button
        float lerp;
        bool intro;
    };
    // Each frame of 0.02 s adds 1.4 x 0.02 = 0.028. Frame 35 reaches 0.98, and frame 36 would
    // reach 1.008, so it is held at 1 and ends the intro.
    const std::vector<Row> rows = {
        {1, 0.028f, true}, {2, 0.056f, true}, {18, 0.504f, true}, {35, 0.98f, true},
        {36, 1.0f, false}, {37, 1.0f, false}, {60, 1.0f, false},
    };
    int stepped = 0;
    for (const Row& r : rows) {
        while (stepped < r.frame) {
            ++stepped;
            // The target moves before the frame is stepped, and the expected place uses that same
            // position, so a camera one frame behind would miss by half a unit.
            targetObject->transform()->SetPosition({0, 1, 0.5f * static_cast<float>(stepped)});
            StepFrames(1);
        }
        SCOPED_TRACE(r.frame);
        EXPECT_NEAR(camera->firstTimeLerp, r.lerp, 1e-4f);
        EXPECT_EQ(camera->isFirstTime, r.intro);
        // At frame 18, with 0.504 of the blend done, this gives 19.96° down, -26.3° round and a
        // distance of 21.45.
        const Quaternion framing =
            Quaternion::Euler(25.0f + (15.0f - 25.0f) * r.lerp, -20.0f + (-32.5f + 20.0f) * r.lerp, 0);
        const float distance = 28.0f + (15.0f - 28.0f) * r.lerp;
        const Vector3 target{0, 1, 0.5f * static_cast<float>(r.frame)};
        ExpectSameRotation(camera->transform()->rotation(), framing);
        ExpectNear(camera->transform()->position(), Framed(target, framing, distance));
    }
    EXPECT_EQ(log.Count(LogType::Log, "+0"), 36) << "one line per intro frame";
}

TEST_F(CameraControllerTest, IntroLastsOneOverOnePointFourSecondsAtEveryFrameTime) {
    struct Case {
        float dt;
        int frames;
    };
    // The frame counts are 1 / 1.4 = 0.714 s divided by the frame time and rounded up: 35.7 gives
    // 36, 42.9 gives 43, 21.4 gives 22 and 2.86 gives 3.
    for (const Case c : {Case{0.02f, 36}, Case{1.0f / 60.0f, 43}, Case{1.0f / 30.0f, 22}, Case{0.25f, 3}}) {
        SCOPED_TRACE(c.dt);
        ResetEngine();
        Build();
        StepFrames(1, c.dt);
        Begin();
        // Stops one frame short, so the two checks pin the end of the intro to a single frame.
        StepFrames(c.frames - 1, c.dt);
        EXPECT_TRUE(camera->isFirstTime);
        StepFrames(1, c.dt);
        EXPECT_FALSE(camera->isFirstTime);
        EXPECT_EQ(camera->firstTimeLerp, 1.0f);
    }
}

TEST_F(CameraControllerTest, IntroEndsExactlyAtTheSlowFramingWithItsOffsetGone) {
    Build();
    // An offset large enough to show: if any of it were left after the last intro frame, the
    // position check would fail by units.
    camera->posOffset = {4, -2, 6};
    camera->yOffSet = 0.0f;
    StepFrames(1);
    Begin();
    StepFrames(35);
    ASSERT_TRUE(camera->isFirstTime);
    StepFrames(1);
    ASSERT_FALSE(camera->isFirstTime);
    const Quaternion slow = Quaternion::Euler(15, -32.5f, 0);
    ExpectSameRotation(camera->transform()->rotation(), slow);
    ExpectNear(camera->transform()->position(), Framed({0, 1, 0}, slow, 15), 1e-4f);
}

TEST_F(CameraControllerTest, AMissingTargetOnTheFirstFrameIsSkipped) {
    Build(false);
    StepFrames(1);
    EXPECT_EQ(log.Count(LogType::Error), 0);
    EXPECT_EQ(camera->transform()->position(), kAuthored) << "no start view without a target";
    Begin();
    StepFrames(10);
    EXPECT_EQ(camera->transform()->position(), kAuthored);
    EXPECT_EQ(camera->firstTimeLerp, 0.0f) << "nothing runs without a target";

    // Handed a target later, the camera plays its intro from where the intro begins.
    camera->target = targetObject->transform();
    // Exactly the length of a full intro. Had the ten frames without a target advanced the blend,
    // it would have ended sooner.
    StepFrames(36);
    EXPECT_FALSE(camera->isFirstTime);
    ExpectNear(camera->transform()->position(), Framed({0, 1, 0}, Quaternion::Euler(15, -32.5f, 0), 15));
}

TEST_F(CameraControllerTest, ClearingOrDestroyingTheTargetFreezesTheCamera) {
    for (bool destroy : {false, true}) {
        SCOPED_TRACE(destroy);
        ResetEngine();
        Build();
        StepFrames(1);
        Begin();
        // Past the 36 intro frames, so it is the follow that loses its target.
        StepFrames(50);
        if (destroy)
            Object::Destroy(targetObject);
        else
            camera->target = nullptr;
        // A destroyed target goes at the end of a frame, so the pose to hold is taken only after
        // one more.
        StepFrames(1);
        const Vector3 frozen = camera->transform()->position();
        const Quaternion frozenRotation = camera->transform()->rotation();
        const float diffZ = camera->diffZ;
        StepFrames(100);
        EXPECT_EQ(camera->transform()->position(), frozen);
        EXPECT_EQ(camera->transform()->rotation(), frozenRotation);
        EXPECT_EQ(camera->diffZ, diffZ);
        EXPECT_EQ(log.Count(LogType::Error), 0);
    }
}

TEST_F(CameraControllerTest, HeightChasesAFallingRacerAtABoundedSpeedPerFrame) {
    // Per frame the height moves by lerp(1.1, 10, frame time x |vertical speed| / 45), while
    // the player's racer is under gravity; with gravity off it takes the framed height.
    struct Case {
        bool gravity;
        float verticalSpeed;
        float step;
    };
    const float dt = 0.02f;
    // At 1125 the blend is 0.02 x 1125 / 45 = 0.5, so the step is 1.1 + 0.5 x 8.9 = 5.55. At 2250
    // it reaches 1, and 9000 gives no more than 10. Rising counts like falling, and without
    // gravity the whole 100 is taken in one frame.
    for (const Case c : {Case{true, 0, 1.1f}, Case{true, -1125, 5.55f}, Case{true, -2250, 10}, Case{true, -9000, 10},
                         Case{true, 2250, 10}, Case{false, 0, 100}}) {
        SCOPED_TRACE(c.verticalSpeed);
        ResetEngine();
        Build();
        GameObject* racerObject = GameObject::Create("Player");
        // Switched off before the component is added, so the racer runs no logic of its own and
        // only supplies its body to the camera.
        racerObject->SetActive(false);
        auto* racer = racerObject->AddComponent<VehicleController>();
        GameObject* bodyObject = GameObject::Create("Body");
        auto* body = bodyObject->AddComponent<Rigidbody>();
        body->SetUseGravity(c.gravity);
        auto* hold = bodyObject->AddComponent<HoldVelocity>();
        hold->body = body;
        hold->velocity = {0, c.verticalSpeed, 0};
        racer->rigidbody = body;
        // The camera finds the player's racer through this static, so it has to be set before the
        // frames that read it.
        VehicleController::PlayerController = racer;

        StepFrames(1, dt);
        Begin();
        StepFrames(40, dt);
        ASSERT_FALSE(camera->isFirstTime);
        const float before = camera->transform()->position().y;
        // The racer drops far below: the framed height is 100 units down.
        targetObject->transform()->SetPosition({0, -99, 0});
        StepFrames(1, dt);
        EXPECT_NEAR(before - camera->transform()->position().y, c.step, 1e-3f);
    }
}

TEST_F(CameraControllerTest, ForwardOffsetStaysWithinItsBoundsAfterEveryFollowFrame) {
    struct Case {
        float start;
        float speedLerp;
        float settlesAt;
    };
    // x is the upper bound, y the lower; near the fast framing the offset goes to the lower.
    for (const Case c : {Case{10, 0, 2}, Case{-10, 0, 2}, Case{10, 1, -3}, Case{0.5f, 0.9f, 2}}) {
        SCOPED_TRACE(c.start);
        ResetEngine();
        Build();
        camera->zMinMax = {2, -3};
        // Skips the intro, so the follow runs from the first frame after Begin.
        camera->isFirstTime = false;
        camera->diffZ = c.start;
        camera->speedLerpValue = c.speedLerp;
        StepFrames(1);
        Begin();
        for (int i = 0; i < 120; ++i) {
            // The first frame checked is already a follow frame, so a start of 10 or -10 has to be
            // inside the bounds after a single step.
            StepFrames(1);
            ASSERT_LE(camera->diffZ, 2.0f) << "frame " << i;
            ASSERT_GE(camera->diffZ, -3.0f) << "frame " << i;
        }
        EXPECT_NEAR(camera->diffZ, c.settlesAt, 1e-3f);
    }
}

TEST_F(CameraControllerTest, DifferenceZWritesClampedToTheBounds) {
    Build();
    // The upper bound comes first. Code that clamps has to take y as the low end and x as the high
    // one; the other way round the range would be empty.
    camera->zMinMax = {2, -3};
    struct Case {
        float written, read;
    };
    for (const Case c : {Case{0, 0}, Case{5, 2}, Case{-7, -3}, Case{2, 2}, Case{-3, -3}}) {
        camera->SetDifferenceZ(c.written);
        EXPECT_EQ(camera->DifferenceZ(), c.read) << c.written;
    }
}

TEST_F(CameraControllerTest, SmoothHeightThenReturnToNormalFollow) {
    Build();
    camera->isFirstTime = false;
    camera->canYSmooth = true;
    // The height runs from initialPos to distanceY in the given time. distanceY is the height it
    // ends at, not a length added to the start: 25 frames are 0.5 s, and 5 + 0.5 x (10 - 5) = 7.5.
    camera->initialPos = 5;
    camera->distanceY = 10;
    camera->time = 1;
    camera->speedLerpValue = 0.3f;
    StepFrames(1);
    Begin();
    StepFrames(25);
    EXPECT_NEAR(camera->transform()->position().y, 7.5f, 1e-3f) << "half way through its second";
    EXPECT_NEAR(camera->speedLerpValue, 0.0f, 1e-4f) << "the framing falls back to the slow one";
    // Half a second more than the move needs, to see that the height stops at its end.
    StepFrames(50);
    EXPECT_NEAR(camera->transform()->position().y, 10.0f, 1e-4f);

    camera->isConvertingToNormalFollow = true;
    camera->diffZ = 0;
    // 45 frames are 0.9 s, just short of the return; the ten after them bring it to 1.1 s.
    StepFrames(45);
    EXPECT_TRUE(camera->canYSmooth) << "a second to return";
    StepFrames(10);
    EXPECT_FALSE(camera->canYSmooth);
    EXPECT_FALSE(camera->isConvertingToNormalFollow);
    // Back at 0, so that a later return starts from its beginning.
    EXPECT_EQ(camera->ladderTimeLerp, 0.0f);
    const Quaternion slow = Quaternion::Euler(15, -32.5f, 0);
    ExpectNear(camera->transform()->position(), Framed({0, 1, 0}, slow, 15), 0.05f);
}

TEST_F(CameraControllerTest, ASmoothHeightOfNoTimeStandsAtItsEndEvenWhilePaused) {
    Build();
    camera->isFirstTime = false;
    camera->canYSmooth = true;
    camera->initialPos = 5;
    camera->distanceY = 10;
    camera->time = 0;
    StepFrames(1);
    Begin();
    // With time stopped the frame time is 0 as well, so dividing it by the move's length would be
    // 0 / 0 and give a height that is not a number.
    Time::SetTimeScale(0.0f);
    StepFrames(1);
    EXPECT_EQ(camera->transform()->position().y, 10.0f);
}

TEST_F(CameraControllerTest, ShakeRisesFallsAndSettlesOneStepPerFrame) {
    Build();
    camera->shakeIntensity = 2.0f;
    StepFrames(1);
    // A leftover offset that PlayShake has to clear at once, before its delay has run.
    camera->yOffSet = 5.0f;
    camera->PlayShake(0.1f);
    EXPECT_EQ(camera->yOffSet, 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 40; ++i) {
        StepFrames(1);
        seen.push_back(camera->yOffSet);
    }
    // The offset climbs by 0.66 up to 2, falls by 0.64 down to -2, then climbs by 0.66 again.
    // Steps that would pass the intensity stop at it: 1.98 + 0.66 becomes 2. The leading 0 is the
    // rest before the shake.
    const std::vector<float> steps = {0,      0.66f, 1.32f,  1.98f, 2,      1.36f,  0.72f, 0.08f,
                                      -0.56f, -1.2f, -1.84f, -2,    -1.34f, -0.68f, -0.02f};
    // The delay holds it at rest, then every frame takes the next step.
    auto first = std::find_if(seen.begin(), seen.end(), [](float v) { return v != 0.0f; });
    ASSERT_NE(first, seen.end());
    ASSERT_GE(first - seen.begin(), 5) << "0.1 s of delay at 0.02 s a frame";
    for (size_t k = 1; k < steps.size(); ++k) {
        // Checked before the read below, so a shake that is too short fails the test instead of
        // reading past the recorded frames.
        ASSERT_LT(first + static_cast<long>(k) - 1, seen.end());
        EXPECT_NEAR(*(first + static_cast<long>(k) - 1), steps[k], 1e-4f) << "step " << k;
    }
    EXPECT_NEAR(seen.back(), -0.02f, 1e-4f) << "it ends just short of rest";

    // A second shake restarts the routine from rest.
    camera->PlayShake(0.0f);
    EXPECT_EQ(camera->yOffSet, 0.0f);
    // With no delay, three frames are enough for the new shake to be on its way up.
    StepFrames(3);
    EXPECT_GT(camera->yOffSet, 0.0f);
}
