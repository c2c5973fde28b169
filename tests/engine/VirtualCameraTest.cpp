/*
 * Checks which virtual camera a CameraBrain shows, how it blends from one to the next, and where a
 * free-look camera puts the view. The fixture places the brain beside a Camera and creates a
 * target; the scene tests then set priorities, offsets or axes, step frames and read the brain's
 * own transform. A change shows up only on a stepped frame, so the view is checked after
 * StepFrames. Activations are gathered as strings of the form incoming<outgoing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/cameras/CameraBrain.h"
#include "engine/cameras/FreeLookCamera.h"
#include "tests/support/SceneFixture.h"

namespace {
class VirtualCameras : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject* main = GameObject::Create("Main Camera");
        main->AddComponent<Camera>();
        brain = main->AddComponent<CameraBrain>();
        target = GameObject::Create("Target")->transform();
    }

    // Follows and looks at the same target. While that target stays at the origin, the offset is
    // also the world position the view should take.
    VirtualCamera* Plain(const std::string& name, int priority, Vector3 offset) {
        BuildScope scope;
        auto* c = GameObject::Create(name)->AddComponent<VirtualCamera>();
        c->priority = priority;
        c->follow = target;
        c->lookAt = target;
        c->followOffset = offset;
        c->onCameraLive.Add(c, "log", [this](VirtualCameraBase* in, VirtualCameraBase* out) {
            // The first activation has no outgoing camera, so out is tested for null before its
            // name is read.
            lives.push_back(in->gameObject()->name + "<" + (out ? out->gameObject()->name : std::string("none")));
        });
        return c;
    }

    Vector3 Shown() const { return brain->transform()->position(); }

    CameraBrain* brain = nullptr;
    Transform* target = nullptr;
    std::vector<std::string> lives;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
}  // namespace

TEST_F(VirtualCameras, TheHighestPriorityShowsAndTheLatestEnabledWinsATie) {
    VirtualCamera* a = Plain("A", 10, {0, 0, -10});
    VirtualCamera* b = Plain("B", 15, {0, 5, -10});
    // With a cut the view arrives within one frame, so the position can be compared with the
    // offset straight away.
    brain->defaultBlend.style = CameraBlendDefinition::Style::Cut;
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), b);
    ExpectNear(Shown(), {0, 5, -10});
    VirtualCamera* c = Plain("C", 15, {10, 0, 0});
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), c);
    // One camera is withdrawn by disabling the component, the other by deactivating its object.
    // Both go before the next step, so B never comes back between them and the log ends with A<C.
    c->SetEnabled(false);
    b->gameObject()->SetActive(false);
    StepFrames(1);
    EXPECT_EQ(brain->ActiveVirtualCamera(), a);
    EXPECT_EQ(lives, (std::vector<std::string>{"B<none", "C<B", "A<C"}));
    // The view looks at the target.
    ExpectNear(brain->transform()->forward(), {0, 0, 1});
}

TEST_F(VirtualCameras, ABlendMovesFromTheOldViewToTheNewOverItsTime) {
    VirtualCamera* a = Plain("A", 15, {0, 0, -10});
    VirtualCamera* b = Plain("B", 10, {10, 0, -10});
    brain->defaultBlend = {CameraBlendDefinition::Style::Linear, 1.0f, {}};
    std::vector<std::string> events;
    brain->cameraActivatedEvent.Add("log", [&](VirtualCameraBase* in, VirtualCameraBase* out) {
        events.push_back(in->gameObject()->name + "<" + (out ? out->gameObject()->name : std::string("none")));
    });
    StepFrames(1);
    EXPECT_FALSE(brain->IsBlending());  // the first camera shows at once
    b->priority = 20;
    // Half of the 1 s blend between x 0 and x 10 gives x 5. One frame of 0.02 s moves 0.2 units,
    // so the tolerance of 0.05 also catches a blend that runs a frame early or late.
    StepFrames(25);  // 0.5 s
    EXPECT_TRUE(brain->IsBlending());
    EXPECT_TRUE(brain->IsLive(a));
    EXPECT_TRUE(brain->IsLive(b));
    EXPECT_EQ(CameraBrain::BrainShowing(a), brain);
    ExpectNear(Shown(), {5, 0, -10}, 0.05f);
    // Now 51 frames have passed, 1.02 s, just over the blend time; the old camera must stop
    // counting as live.
    StepFrames(26);
    EXPECT_FALSE(brain->IsBlending());
    EXPECT_FALSE(brain->IsLive(a));
    EXPECT_EQ(CameraBrain::BrainShowing(a), nullptr);
    ExpectNear(Shown(), {10, 0, -10});
    EXPECT_EQ(events, (std::vector<std::string>{"A<none", "B<A"}));
}

TEST_F(VirtualCameras, BlendStylesShapeTheWay) {
    struct Case {
        CameraBlendDefinition::Style style;
        float at, expected;
    };
    // The curve climbs to 2 at time 1, so 0.25 gives 0.5, while 0.75 would give 1.5 and is held at
    // 1.
    CameraBlendDefinition custom{CameraBlendDefinition::Style::Custom, 1, AnimationCurve::Linear(0, 0, 1, 2)};
    EXPECT_EQ(custom.Evaluate(0.25f), 0.5f);
    EXPECT_EQ(custom.Evaluate(0.75f), 1.0f);  // clamped
    // The figures fit simple powers: EaseInOut at 0.25 is 3 x 0.0625 - 2 x 0.015625 = 0.15625,
    // EaseIn at 0.5 is 0.5 squared and HardIn 0.5 cubed, with the Out styles mirrored. A cut is
    // complete at any of its times, here 0.1.
    for (const Case& c : {Case{CameraBlendDefinition::Style::Linear, 0.25f, 0.25f},
                          Case{CameraBlendDefinition::Style::EaseInOut, 0.5f, 0.5f},
                          Case{CameraBlendDefinition::Style::EaseInOut, 0.25f, 0.15625f},
                          Case{CameraBlendDefinition::Style::EaseIn, 0.5f, 0.25f},
                          Case{CameraBlendDefinition::Style::EaseOut, 0.5f, 0.75f},
                          Case{CameraBlendDefinition::Style::HardIn, 0.5f, 0.125f},
                          Case{CameraBlendDefinition::Style::HardOut, 0.5f, 0.875f},
                          Case{CameraBlendDefinition::Style::Cut, 0.1f, 1.0f}}) {
        CameraBlendDefinition d{c.style, 1.0f, {}};
        EXPECT_NEAR(d.Evaluate(c.at), c.expected, 1e-6f) << static_cast<int>(c.style);
    }
    // A blend of no length counts as a cut whatever its style. The extra parentheses keep the
    // commas inside the braces from splitting the macro's argument.
    EXPECT_TRUE((CameraBlendDefinition{CameraBlendDefinition::Style::Linear, 0.0f, {}}).IsCut());
}

TEST_F(VirtualCameras, AFreeLookOrbitsItsTargetOnItsRings) {
    // Away from the origin, so that offsets measured from the world instead of the target would
    // fail.
    target->SetPosition({2, 0, 3});
    auto* look = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
    look->follow = target;
    look->lookAt = target;
    // Each ring is a height and a radius, from top to bottom; y values 1, 0.5 and 0 select them.
    look->orbits = {{{9, 2}, {4, 6}, {1, 3}}};
    brain->defaultBlend.style = CameraBlendDefinition::Style::Cut;
    struct Case {
        float heading, y, curvature;
        Vector3 offset;
    };
    // Heading 90 faces +x, so the camera stands at -x. At y 0.25 without curvature the view is
    // midway between the lower rings: height (1 + 4) / 2 = 2.5, radius (3 + 6) / 2 = 4.5. On a
    // ring itself the curvature makes no difference.
    for (const Case& c :
         {Case{0, 0.5f, 0.0f, {0, 4, -6}}, Case{0, 0.5f, 1.0f, {0, 4, -6}}, Case{90, 0.5f, 0.5f, {-6, 4, 0}},
          Case{0, 1.0f, 1.0f, {0, 9, -2}}, Case{0, 0.0f, 0.3f, {0, 1, -3}}, Case{0, 0.25f, 0.0f, {0, 2.5f, -4.5f}}}) {
        look->xAxis = {c.heading, c.heading, c.heading};
        look->yAxisValue = c.y;
        look->splineCurvature = c.curvature;
        StepFrames(1);
        ExpectNear(Shown(), target->position() + c.offset);
    }
    // The ring's offset moves the aim point.
    look->yAxisValue = 0.5f;
    look->xAxis = {0, 0, 0};
    // The camera stands at (0, 4, -6) from the target and the aim point moves to (0, 4, 6), so the
    // view becomes level.
    look->GetComposer(FreeLookCamera::Middle).trackedObjectOffset = {0, 4, 6};
    StepFrames(1);
    ExpectNear(brain->transform()->forward(), {0, 0, 1});
}

TEST_F(VirtualCameras, ARingsShakeFollowsItsGains) {
    auto* look = GameObject::Create("FreeLook")->AddComponent<FreeLookCamera>();
    look->follow = target;
    look->lookAt = target;
    EXPECT_EQ(look->GetNoise(FreeLookCamera::Middle), nullptr);
    CameraNoise* noise = look->AddNoise(FreeLookCamera::Middle);
    noise->noiseProfile = std::make_shared<NoiseSettings>();
    noise->amplitudeGain = 0.0f;
    StepFrames(3);
    const Vector3 still = Shown();
    StepFrames(3);
    EXPECT_EQ(Shown(), still);
    noise->amplitudeGain = 2.0f;
    // Noise can pass close to the resting point on a single frame, so the largest distance over 20
    // frames is judged.
    float moved = 0.0f;
    for (int i = 0; i < 20; ++i) {
        StepFrames(1);
        moved = std::max(moved, Vector3::Distance(Shown(), still));
    }
    EXPECT_GT(moved, 0.01f);
    EXPECT_LT(moved, 0.5f);
}
