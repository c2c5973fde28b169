/*
 * Drives the camera rig through stepped frames and checks which camera is live, how long its blend
 * lasts and when the character may move again. The fixture builds the rig round a fresh player
 * object with fixed timings, so most waits in the focus tests are sums of a 0.5 s flight, a 1 s
 * stay and a small margin. Requests go in through CameraCallsExtensions and CameraManager; results
 * are read from the rig, the brain's default blend, the static PlayerController flags and the log.
 * Whoever changes the timings in SetUp must work out those waits again.
 */
#include "park/Camera/CameraManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/park/ParkCameraRig.h"
#include "engine/cameras/CameraBrain.h"
#include "park/Camera/CameraCallsExtensions.h"
#include "park/Camera/CameraViewSwitcher.h"
#include "park/Player/PlayerController.h"
#include "park/UI/HI_UIManager.h"
#include "tests/park/ParkFixture.h"

namespace {
class CameraRig : public ParkFixture {
protected:
    void SetUp() override {
        ParkFixture::SetUp();
        playerObject = GameObject::Create("Player");
        rig = ParkCameraRig::Build(playerObject->transform());
        // A constant time makes the flight last 0.5 s however far the target is, so the tests may
        // place their targets anywhere without touching the waits. Only the distance test changes
        // this mode.
        rig->transitionCamProperty.transitionTimeType = TransitionTimeType::ConstantTime;
        rig->transitionCamProperty.constantTime = 0.5f;
        rig->transitionCamProperty.stayTime = 1.0f;
        // The tests start from a live forward camera; these frames let the new rig settle on it
        // first.
        StepFrames(2);
    }

    Transform* Target(const std::string& name, Vector3 at) {
        Transform* t = GameObject::Create(name)->transform();
        t->SetPosition(at);
        return t;
    }

    CameraBrain* brain() const { return CameraManager::BrainCamera(); }
    // Compare the holders by address, not by view type: two different holders can both be of type
    // Transition.
    const OrbitViewHolder* live() const { return rig->LiveHolder(); }

    GameObject* playerObject = nullptr;
    CameraManager* rig = nullptr;
};
}  // namespace

TEST_F(CameraRig, AFocusBlocksTheCharacterStaysAndReturns) {
    Transform* pad = Target("Pad", {20, 0, 20});
    int reached = 0;
    CameraCallsExtensions::DoFocus(pad, Callback<>([&] { ++reached; }));
    // No frame has run since the request, so the block on movement and the change to the
    // transition camera must happen inside the call itself.
    EXPECT_FALSE(PlayerController::CanMove);
    EXPECT_TRUE(PlayerController::FocusMode);
    EXPECT_TRUE(rig->isTransiting());
    ASSERT_NE(live(), nullptr);
    EXPECT_EQ(live()->cameraViewType, CameraViewType::Transition);
    StepSeconds(0.6f);  // the 0.5 s blend and its report
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(rig->isTransiting());
    // Arrival and release are two events: the callback has fired and the flight is over, yet the
    // character stays blocked for the whole stay.
    EXPECT_FALSE(PlayerController::CanMove);
    // Stays the transition property's 1 s on the target, then goes back to the character.
    StepSeconds(0.9f);
    // 0.6 + 0.9 = 1.5 s after the request. The flight and the stay add up to 1.5 s and the arrival
    // is reported slightly after the blend, so the release falls between here and 1.7 s.
    EXPECT_FALSE(PlayerController::CanMove);
    StepSeconds(0.2f);
    EXPECT_TRUE(PlayerController::CanMove);
    EXPECT_FALSE(PlayerController::FocusMode);
    EXPECT_EQ(live()->cameraViewType, CameraViewType::Forward);
    // A flight that ends by its time-out logs a warning, so a count of 0 shows that the arrival
    // was really reported.
    EXPECT_EQ(log.Count(LogType::Warning), 0);
}

TEST_F(CameraRig, EqualRequestsQueueOnceAndConsecutiveFocusesAlternateCameras) {
    Transform* a = Target("A", {10, 0, 0});
    Transform* b = Target("B", {-10, 0, 0});
    CameraCallsExtensions::DoFocus(a);
    const OrbitViewHolder* first = live();
    CameraCallsExtensions::DoFocus(b);
    CameraCallsExtensions::DoFocus(b);
    // The focus on A is already running and does not count as queued. Of the two equal requests
    // for B only one is kept.
    EXPECT_EQ(rig->queuedFocusCount(), 1);
    // The callback makes this request different from the queued one. Merging them would lose the
    // callback.
    CameraCallsExtensions::DoFocus(b, Callback<>([] {}));
    EXPECT_EQ(rig->queuedFocusCount(), 2);
    // Long enough for A's flight and stay. B's flight then starts straight from A, without going
    // back to the character in between.
    StepSeconds(0.6f + 1.0f + 0.1f);
    EXPECT_TRUE(rig->isTransiting());
    // The second focus uses another transition camera. Moving the same one from A to B would leave
    // the brain no pair of cameras to blend between.
    EXPECT_NE(live(), first);
    EXPECT_EQ(live()->cameraViewType, CameraViewType::Transition);
    EXPECT_EQ(live()->orbitCamera->follow.Get(), b);
}

TEST_F(CameraRig, DuringTheSplashAFocusOnlyCallsBack) {
    HI_UIManager::DisplayingSplashScreen = true;
    int reached = 0;
    CameraCallsExtensions::DoFocus(Target("Pad", {5, 0, 5}), Callback<>([&] { ++reached; }));
    // The callback still runs, inside the call, so that a caller waiting for the arrival can go on
    // although no camera moved.
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(PlayerController::CanMove);
    EXPECT_EQ(live()->cameraViewType, CameraViewType::Forward);
    EXPECT_EQ(rig->queuedFocusCount(), 0);
}

TEST_F(CameraRig, AFlightByDistanceTakesItsTimePerUnit) {
    rig->transitionCamProperty.transitionTimeType = TransitionTimeType::DistanceBasedTime;
    rig->transitionCamProperty.distanceUnitTime = 0.05f;
    // Taken before the request, because the length of the flight is measured from where the main
    // camera is at that moment.
    const Vector3 from = CameraManager::MainCamera()->transform()->position();
    CameraCallsExtensions::DoFocus(Target("Far", {40, 0, 0}));
    const FreeLookCamera* camera = live()->orbitCamera.Get();
    const float distance = Vector3::Distance(from, camera->State().position);
    EXPECT_GT(distance, 30.0f);
    // The distance runs to the place of the transition camera, not to the target it looks at, so
    // the expected time is built from the camera's own state.
    EXPECT_NEAR(brain()->defaultBlend.time, 0.05f * distance, 1e-3f);
    // And 40 units at 0.05 s each last 2 s.
    TransitionProperty p;
    p.transitionTimeType = TransitionTimeType::DistanceBasedTime;
    p.distanceUnitTime = 0.05f;
    EXPECT_FLOAT_EQ(p.MakeTransitionBlend({0, 0, 0}, {0, 0, 40}).time, 2.0f);
}

TEST_F(CameraRig, SideToSideBlendsTakeTwiceTheSideTime) {
    rig->camSideRotationBlend = {CameraBlendDefinition::Style::Linear, 0.7f, {}};
    struct Step {
        CameraViewType to;
        float time;
    };
    // The order of the steps matters, as the time depends on the view being left too. Forward to
    // Right is one side, 0.7 s; Right to Left crosses both, 2 x 0.7 = 1.4 s; Left to Forward is
    // one side again. The 0.8 s between Forward and ForwardFocus does not come from the side
    // blend.
    for (const Step& s : {Step{CameraViewType::Right, 0.7f}, Step{CameraViewType::Left, 1.4f},
                          Step{CameraViewType::Forward, 0.7f}, Step{CameraViewType::ForwardFocus, 0.8f},
                          Step{CameraViewType::RightFocus, 0.7f}, Step{CameraViewType::LeftFocus, 1.4f}}) {
        CameraManager::SwitchToCamera(s.to);
        EXPECT_EQ(CameraManager::CurrentCameraType(), s.to);
        EXPECT_FLOAT_EQ(brain()->defaultBlend.time, s.time) << static_cast<int>(s.to);
        StepFrames(1);
    }
    // ForwardFocus shows on the forward camera.
    CameraManager::SwitchToCamera(CameraViewType::ForwardFocus);
    EXPECT_EQ(live(), &rig->forwardCam);
}

TEST_F(CameraRig, TheTransitionViewCannotBeSwitchedTo) {
    try {
        rig->Switch_To_Camera(CameraViewType::Transition, {}, nullptr);
        ADD_FAILURE() << "no error";
    } catch (const ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "cameraViewType");
    }
    // The argument must be refused before anything is changed: both the current type and the live
    // camera are still the forward ones.
    EXPECT_EQ(CameraManager::CurrentCameraType(), CameraViewType::Forward);
    EXPECT_EQ(live(), &rig->forwardCam);
}

TEST_F(CameraRig, AViewSwitchDuringAFocusWaitsForTheReturn) {
    CameraCallsExtensions::DoFocus(Target("Pad", {20, 0, 0}));
    StepFrames(5);
    CameraManager::SwitchToCamera(CameraViewType::Right);
    // The switch is remembered but not shown, since the running focus keeps the live camera until
    // it ends.
    EXPECT_EQ(live()->cameraViewType, CameraViewType::Transition);
    StepSeconds(0.6f + 1.0f + 0.1f);
    EXPECT_TRUE(PlayerController::CanMove);
    EXPECT_EQ(CameraManager::CurrentCameraType(), CameraViewType::Right);
    EXPECT_EQ(live(), &rig->rightCam);
    // The camera returned to follows the rig's control point, not the Pad.
    EXPECT_EQ(rig->rightCam.orbitCamera->follow.Get(), rig->controlPoint());
}

TEST_F(CameraRig, AFocusWhoseArrivalIsNeverReportedEndsAfterItsTimeOut) {
    // No brain shows the cameras: no blend ever reports.
    brain()->SetEnabled(false);
    CameraCallsExtensions::DoFocus(Target("Pad", {20, 0, 0}));
    StepSeconds(1.4f);
    // Still flying at 1.4 s and given up by 1.6 s, so the limit lies between the two, well beyond
    // the 0.5 s a normal flight takes.
    EXPECT_TRUE(rig->isTransiting());
    StepSeconds(0.2f);
    EXPECT_FALSE(rig->isTransiting());
    EXPECT_TRUE(log.Contains(LogType::Warning, "did not report its arrival"));
    // The stay of 1 s also follows a timed-out flight, and the character is released only after
    // it.
    StepSeconds(1.1f);
    EXPECT_TRUE(PlayerController::CanMove);
}

TEST_F(CameraRig, ACheckWhileAFlightRunsIsRefusedWithAWarning) {
    CameraCallsExtensions::DoFocus(Target("Pad", {20, 0, 0}));
    CameraManager::CheckForNextTransitions();
    // Logged as an error in spite of the word in its text. The flight itself goes on undisturbed.
    EXPECT_TRUE(log.Contains(LogType::Error, "CRITICAL WARNING: Please call 'CheckForNextTransition'"));
    EXPECT_TRUE(rig->isTransiting());
}

TEST_F(CameraRig, AStayingFocusEndsOnlyWhenTold) {
    CameraCallsExtensions::DoFocusStay(Target("Pad", {20, 0, 0}));
    // Far longer than the 1.5 s of an ordinary focus, which would have released the character by
    // now.
    StepSeconds(5.0f);
    EXPECT_FALSE(PlayerController::CanMove);
    CameraManager::FocusOnPlayer();
    // Released inside the call, with no frame in between.
    EXPECT_TRUE(PlayerController::CanMove);
}

TEST_F(CameraRig, AShakeRisesToHalfAndFallsBackOverItsTime) {
    CameraNoise* noise = rig->forwardCam.orbitCamera->GetNoise(FreeLookCamera::Middle);
    ASSERT_NE(noise, nullptr);
    CameraManager::ShakeCamera(0.0f, 4.0f, 2.0f);  // the default time of 0.5 s
    EXPECT_TRUE(rig->isShaking());
    StepFrames(1);  // skipped
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    float peak = 0.0f;
    int frames = 0;
    // The limit of 100 frames keeps a shake that never ends from hanging the test.
    while (rig->isShaking() && frames < 100) {
        StepFrames(1);
        peak = std::max(peak, noise->amplitudeGain);
        ++frames;
    }
    // The peak looked for is 2, half of the 4 passed in. It is sampled once a frame and may miss
    // the exact top, hence the wide tolerance.
    EXPECT_NEAR(peak, 2.0f, 0.2f);
    EXPECT_NEAR(frames * kFrame, 0.5f, 0.05f);
    EXPECT_EQ(noise->amplitudeGain, 0.0f);
    CameraManager::ShakeCamera(1.0f);
    // Comes while the first shake still runs, so it is refused with an error.
    CameraManager::ShakeCamera(1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "Cannot shake cam as it's already being shaken"));
}

namespace {
// Walks a character object through a switch zone facing +z (its back is at -z).
struct Crossing {
    float from, to;  // z of the character at entry and at exit
    CameraViewType expected;
};
}  // namespace

TEST_F(CameraRig, SwitchZonesChangeTheViewBySideOfCrossing) {
    GameObject* zone = GameObject::Create("Zone");
    auto* sw = zone->AddComponent<CameraViewSwitcher>();
    sw->switchToCameraViewType = CameraViewType::Right;
    GameObject* walker = GameObject::Create("Walker");
    // Entering from the back shows Right, and the side of the exit decides what remains. Backing
    // out from -1 to -1 restores Forward, passing through to 1 keeps Right, and coming back from 1
    // to -1 ends in Forward.
    for (const Crossing& c : {Crossing{-1, -1, CameraViewType::Forward}, Crossing{-1, 1, CameraViewType::Right},
                              Crossing{1, -1, CameraViewType::Forward}}) {
        // The triggers are called by hand and no frame runs, so the position has to be set before
        // each call.
        walker->transform()->SetPosition({0, 0, c.from});
        sw->TriggerEnter(walker);
        if (c.from < 0) {
            EXPECT_EQ(CameraManager::CurrentCameraType(), CameraViewType::Right);
        }
        walker->transform()->SetPosition({0, 0, c.to});
        sw->TriggerExit(walker);
        EXPECT_EQ(CameraManager::CurrentCameraType(), c.expected) << c.from << " -> " << c.to;
        // Without this reset the crossing that ends in Right would hand that view on to the next
        // case.
        CameraManager::SwitchToCamera(CameraViewType::Forward);
    }
}
