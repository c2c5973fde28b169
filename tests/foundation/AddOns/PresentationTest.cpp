// The pop animations, the grow-in effect and the screen helpers of the extensions.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/Engine.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/PopUpEffect.h"
#include "race/UI/UIManager.h"
#include "tests/support/SceneFixture.h"

namespace {

using AddOns::Extensions;

// Fixture for the animation tests. Time advances only when a test calls Run, so the scale can be
// sampled at chosen moments of a tween.
class Presentation : public SceneFixture {
protected:
    // Frame length used by Run. Several tests stop half a step early or run a step or two longer
    // around the end of a tween, so changing this value shifts their sampling points.
    static constexpr float kStep = 0.01f;
    Transform* Object(Vector3 scale = Vector3::one()) {
        GameObject* go = GameObject::Create("Popped");
        go->transform()->SetLocalScale(scale);
        return go->transform();
    }
    // One axis stands for the whole scale in the tests where growth is uniform; the height-only
    // test reads y and checks x and z apart.
    static float Sx(Transform* t) { return t->localScale().x; }
    void Run(float seconds) { StepSeconds(seconds, kStep); }
};

// [pop in]

TEST_F(Presentation, PopUpGrowsPastItsBaseAndSettlesOnIt) {
    // The peak is the factor 1.1 times the base scale. The base is 1 unless the original scale is
    // kept; then it is the object's own 0.5, which gives a peak of 0.55 and a rest at 0.5.
    struct Case {
        bool keepOrigScale;
        bool startFromZero;
        float peak, settled;
    };
    for (Case c : {Case{false, false, 1.1f, 1.0f}, Case{true, false, 0.55f, 0.5f}, Case{false, true, 1.1f, 1.0f},
                   Case{true, true, 0.55f, 0.5f}}) {
        SCOPED_TRACE(std::string(c.keepOrigScale ? "keeping" : "not keeping") + (c.startFromZero ? ", from zero" : ""));
        Transform* t = Object(Vector3::one() * 0.5f);
        int completed = 0;
        Extensions::PopUp(t, 1.1f, 0.3f, 0.0f, c.keepOrigScale, c.startFromZero, [&] { ++completed; });
        // No frame has run yet, so starting from zero must take effect inside the call; otherwise
        // the object would keep its old size until the first frame.
        EXPECT_FLOAT_EQ(Sx(t), c.startFromZero ? 0.0f : 0.5f);
        Run(0.15f);
        float from = c.startFromZero ? 0.0f : 0.5f;
        // Halfway through the growth the scale must lie between 20% and 95% of the way, in the
        // first case between 0.62 and 1.07. The wide band leaves the exact easing open.
        EXPECT_GT(Sx(t), from + 0.2f * (c.peak - from));  // on its way
        EXPECT_LT(Sx(t), c.peak - 0.05f * (c.peak - from));
        // Stops just short of 0.3, where growth ends. The half step is a margin that keeps the
        // sample from falling into the way back.
        Run(0.15f - 0.5f * kStep);
        EXPECT_NEAR(Sx(t), c.peak, 1e-3f);
        // The callback belongs to the end of the whole pop, so it must not have fired at the peak.
        EXPECT_EQ(completed, 0);
        // Back over a fifth of the time; a chained tween starts on the frame after the first ends.
        Run(0.06f + kStep);
        EXPECT_NEAR(Sx(t), c.settled, 1e-3f);
        EXPECT_EQ(completed, 1);
        // Runs well past the end to show that the callback doesn't fire twice and the scale stays
        // at rest.
        Run(0.5f);
        EXPECT_EQ(completed, 1);
        EXPECT_NEAR(Sx(t), c.settled, 1e-6f);
    }
}

TEST_F(Presentation, PopUpWaitsItsDelayAndWakesAnInactiveObject) {
    Transform* t = Object();
    t->gameObject()->SetActive(false);
    Extensions::PopUp(t, 1.2f, 0.2f, 0.3f, false, false);
    // The object is woken by the call itself, not when the delay is over.
    EXPECT_TRUE(t->gameObject()->activeSelf());
    // With a delay of 0.3 and a growth of 0.2, the scale is still untouched at 0.25 and close to
    // its peak at 0.5.
    Run(0.25f);
    EXPECT_FLOAT_EQ(Sx(t), 1.0f);
    Run(0.25f - 0.5f * kStep);
    EXPECT_NEAR(Sx(t), 1.2f, 1e-3f);
}

TEST_F(Presentation, PopUpStopsRunningTweensUnlessItKeepsTheScale) {
    for (bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Transform* t = Object();
        bool moved = false;
        // A move has nothing to do with scale, so it shows whether PopUp stops the object's other
        // tweens as well.
        Tweens::Move(t, {0, 10, 0}, 1.0f).OnComplete([&] { moved = true; });
        Run(0.1f);
        Extensions::PopUp(t, 1.1f, 0.1f, 0.0f, keep, false);
        // Together with the earlier 0.1 this outlasts the move of 1.0, so an undisturbed move
        // reaches y = 10. It also finishes before moved, which its callback captures by reference,
        // goes out of scope.
        Run(1.0f);
        EXPECT_EQ(moved, keep);  // a stopped tween never completes
        EXPECT_EQ(t->position().y > 9.99f, keep);
    }
}

TEST_F(Presentation, PopUpDuringTheSplashScreenJumpsToFullSizeAtOnce) {
    // This flag is static and outlives the test, so it has to be set back at the end or later pops
    // would skip their animation.
    UIManager::DisplayingSplashScreen = true;
    Transform* t = Object(Vector3::one() * 0.2f);
    int completed = 0;
    Extensions::PopUp(t, 1.1f, 0.3f, 0.0f, true, true, [&] { ++completed; });
    // Full size here means 1, not the object's own 0.2, even though keeping the scale and starting
    // from zero were both requested.
    EXPECT_EQ(t->localScale(), Vector3::one());
    // No frame has run, so the callback is invoked inside the call; callers must be ready for
    // that.
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
    UIManager::DisplayingSplashScreen = false;
}

TEST_F(Presentation, PopUpOfNoObjectOnlyWarns) {
    int completed = 0;
    Extensions::PopUp(nullptr, 1.1f, 0.3f, 0.0f, false, false, [&] { ++completed; });
    Run(0.5f);
    // With no object the callback is dropped, not called early, so a caller that waits for it will
    // not continue.
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "WARNING: Popup Object is null"));
}

TEST_F(Presentation, PopUpYGrowsTheHeightAloneAndReturnsOverTheSameTime) {
    Transform* t = Object({0.5f, 0.5f, 0.5f});
    int completed = 0;
    Extensions::PopUpY(t, 1.2f, 0.2f, 0.0f, false, true, [&] { ++completed; });
    EXPECT_FLOAT_EQ(t->localScale().y, 0.0f);
    Run(0.2f - 0.5f * kStep);
    EXPECT_NEAR(t->localScale().y, 1.2f, 1e-3f);
    // About halfway back. If the return took only a fifth of the time as in PopUp, here 0.04, the
    // height would already be 1.
    Run(0.1f);
    EXPECT_GT(t->localScale().y, 1.0f + 1e-3f) << "the way back takes the full time";
    EXPECT_EQ(completed, 0);
    // The two extra steps leave room for the return tween, which starts a frame after the growth
    // ends.
    Run(0.1f + 2 * kStep);
    EXPECT_NEAR(t->localScale().y, 1.0f, 1e-3f);
    EXPECT_EQ(completed, 1);
    EXPECT_FLOAT_EQ(t->localScale().x, 0.5f);
    EXPECT_FLOAT_EQ(t->localScale().z, 0.5f);

    // While the splash shows, an inactive object is woken at height 1 without a tween.
    UIManager::DisplayingSplashScreen = true;
    Transform* hidden = Object({0.5f, 0.3f, 0.5f});
    hidden->gameObject()->SetActive(false);
    int hiddenDone = 0;
    Extensions::PopUpY(hidden, 1.2f, 0.2f, 0.0f, false, false, [&] { ++hiddenDone; });
    // Reset before the checks, as the splash decision was already made during the call.
    UIManager::DisplayingSplashScreen = false;
    EXPECT_EQ(hidden->localScale(), (Vector3{0.5f, 1.0f, 0.5f}));
    EXPECT_EQ(hiddenDone, 1);
    EXPECT_TRUE(hidden->gameObject()->activeSelf());
    EXPECT_FALSE(Tweens::IsTweening(hidden));

    // Clearing first means only this call's warning can match. Its text lacks the "WARNING: "
    // prefix that PopUp uses.
    log.Clear();
    Extensions::PopUpY(nullptr, 1.2f, 0.2f, 0.0f, false, false);
    EXPECT_TRUE(log.ContainsExactly(LogType::Warning, "Popup Object is null")) << "straight to the engine log";
}

// [pop out]

TEST_F(Presentation, PopDownSwellsShrinksToNothingAndMayDeactivate) {
    for (bool disable : {true, false}) {
        SCOPED_TRACE(disable);
        Transform* t = Object(Vector3::one() * 2.0f);
        // Starts inactive because PopDown must wake the object before it can animate it.
        t->gameObject()->SetActive(false);
        // Used after the animation to ask whether the object still exists, which separates
        // deactivation from destruction.
        Ref<GameObject> handle(t->gameObject());
        int completed = 0;
        Extensions::PopDown(t, 1.1f, 0.3f, 0.0f, false, disable, [&] { ++completed; });
        EXPECT_TRUE(t->gameObject()->activeSelf());
        // The swell takes a fifth of the 0.3, so 0.06, and peaks at 1.1 times the object's own
        // scale of 2, hence 2.2. The shrink to zero then takes the full 0.3.
        Run(0.06f - 0.5f * kStep);
        EXPECT_NEAR(Sx(t), 2.2f, 1e-3f);
        Run(0.3f + kStep);
        EXPECT_NEAR(Sx(t), 0.0f, 1e-3f);
        Run(kStep);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(t->gameObject()->activeSelf(), !disable);
        EXPECT_TRUE(handle.IsAlive());
    }
    // Asked to destroy, it is kept and stays active.
    Transform* t = Object();
    // Deactivation is requested too, but has no effect in this combination; the loop above shows
    // it working when destruction isn't requested.
    Extensions::PopDown(t, 1.1f, 0.1f, 0.0f, true, true);
    Run(0.3f);
    EXPECT_TRUE(t->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Sx(t), 0.0f);
}

// [grow-in effect]

TEST_F(Presentation, TheEffectGrowsFromNothingAlongItsCurveAndRemovesItself) {
    for (bool destroyOnComplete : {true, false}) {
        SCOPED_TRACE(destroyOnComplete);
        Transform* t = Object(Vector3::one() * 2.0f);
        Ref<GameObject> handle(t->gameObject());
        int completed = 0;
        Extensions::PopUpEffect(
            t, 0.5f, [&] { ++completed; }, destroyOnComplete);
        ASSERT_NE(t->GetComponent<PopUpEffect>(), nullptr);
        Run(kStep);
        EXPECT_LT(Sx(t), 0.2f);
        // Elapsed time is now 0.35 of 0.5, which is 0.7 of the curve. Its 1.1 there would give a
        // scale of 2.2, but the result is held at 2.
        Run(0.34f);  // the curve's overshoot (1.1 at 0.7) shows as full size
        EXPECT_NEAR(Sx(t), 2.0f, 1e-4f);
        Run(0.2f);
        EXPECT_NEAR(Sx(t), 2.0f, 1e-4f);
        EXPECT_EQ(completed, 1);
        // Removed either way: its first frame makes it remove itself.
        EXPECT_EQ(t->GetComponent<PopUpEffect>(), nullptr);
        EXPECT_TRUE(handle.IsAlive());
    }
}

// A length of zero leaves no meaningful ratio of elapsed time to duration, so the effect must go
// straight to full size.
TEST_F(Presentation, AnEffectOfNoLengthFinishesOnItsFirstFrame) {
    Transform* t = Object(Vector3::one() * 3.0f);
    int completed = 0;
    Extensions::PopUpEffect(
        t, 0.0f, [&] { ++completed; }, true);
    Run(kStep);
    EXPECT_EQ(t->localScale(), Vector3::one() * 3.0f);
    EXPECT_EQ(completed, 1);
    // Removal is checked one frame after completion, and that extra frame must not trigger the
    // callback again.
    Run(kStep);
    EXPECT_EQ(t->GetComponent<PopUpEffect>(), nullptr);
    EXPECT_EQ(completed, 1);
}

TEST_F(Presentation, ASecondEffectOnAGrowingObjectReusesTheRunningOne) {
    Transform* t = Object(Vector3::one() * 2.0f);
    int first = 0, second = 0;
    Extensions::PopUpEffect(
        t, 0.4f, [&] { ++first; }, true);
    Run(0.2f);
    float midway = Sx(t);
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 2.0f);
    Extensions::PopUpEffect(
        t, 0.4f, [&] { ++second; }, true);
    // Two components would both drive the same scale, so the second call has to adopt the one
    // already there.
    EXPECT_EQ(t->gameObject()->GetComponents<PopUpEffect>().size(), 1u);
    Run(kStep);
    EXPECT_GE(Sx(t), midway);  // not shrunk back to nothing
    // The running growth keeps its start and takes the new callback.
    Run(0.2f);
    // By now 0.41 has passed since the first call, beyond its length of 0.4. A growth restarted by
    // the second call would be only about halfway.
    EXPECT_NEAR(Sx(t), 2.0f, 1e-4f);
    // The second callback replaces the first, so the first caller is not told that the growth has
    // ended.
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    Run(kStep);
    EXPECT_EQ(t->GetComponent<PopUpEffect>(), nullptr);
    // Once done, a new effect grows the object anew.
    Extensions::PopUpEffect(t, 0.2f, true);
    Run(kStep);
    EXPECT_LT(Sx(t), 1.0f);
    Run(0.3f);
    EXPECT_NEAR(Sx(t), 2.0f, 1e-4f);
}

// [screen helpers]

class ScreenHelpers : public Presentation {
protected:
    // The screen helpers take no camera argument and find it through this tag, so until a test
    // calls this there is no camera for them to use.
    Camera* MainCamera() {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        return go->AddComponent<Camera>();
    }
};

TEST_F(ScreenHelpers, AWorldPointIsPlacedOnTheCanvasWhereTheCameraSeesIt) {
    RectTransform* rect = nullptr;
    {
        GameObject* canvas = GameObject::CreateUI("Canvas");
        canvas->AddComponent<Canvas>();
        rect = static_cast<RectTransform*>(GameObject::CreateUI("Marker", canvas->transform())->transform());
    }
    // Without a camera nothing moves.
    rect->SetPosition({5, 6, 0});
    Extensions::SetWorldToCanvas(rect, {0, 0, 10});
    EXPECT_EQ(rect->position(), (Vector3{5, 6, 0}));

    Camera* cam = MainCamera();
    struct Case {
        int width, height;
    };
    // The three sizes share one aspect ratio at full, half and double resolution. The point at
    // (0.25, 0.8) must land on (270, 1536) in all of them.
    for (Case c : {Case{1080, 1920}, Case{540, 960}, Case{2160, 3840}}) {
        SCOPED_TRACE(c.width);
        Screen::SetSize(c.width, c.height);
        for (Vector3 viewport : {Vector3{0.5f, 0.5f, 10.0f}, Vector3{0.25f, 0.8f, 30.0f}}) {
            // Works backwards from a chosen viewport point, so the expected canvas position is
            // known. The two depths, 10 and 30, must make no difference to it.
            Vector3 world = cam->ViewportToWorldPoint(viewport);
            Extensions::SetWorldToCanvas(rect, world);
            // Canvas units span the reference resolution whatever the screen.
            EXPECT_NEAR(rect->position().x, viewport.x * 1080.0f, 0.05f);
            EXPECT_NEAR(rect->position().y, viewport.y * 1920.0f, 0.05f);
        }
    }
}

TEST_F(ScreenHelpers, InViewMeansInFrontAndInsideTheViewport) {
    Screen::SetSize(1080, 1920);
    Camera* cam = MainCamera();
    // Moves the camera off the origin, so world coordinates can't be mistaken for coordinates
    // relative to the camera.
    cam->transform()->SetPosition({0, 5, -10});
    struct Case {
        Vector3 viewport;
        bool inView;
    };
    // These rows stay 0.001 away from the edges, because converting to world space and back may
    // round an exact edge to either side.
    for (Case c : {Case{{0.5f, 0.5f, 10}, true}, Case{{0.001f, 0.5f, 10}, true}, Case{{-0.001f, 0.5f, 10}, false},
                   Case{{0.999f, 0.999f, 10}, true}, Case{{1.001f, 0.5f, 10}, false}, Case{{0.5f, 1.001f, 10}, false},
                   Case{{0.5f, -0.001f, 10}, false}}) {
        SCOPED_TRACE(std::to_string(c.viewport.x) + ", " + std::to_string(c.viewport.y));
        Vector3 world = cam->ViewportToWorldPoint(c.viewport);
        EXPECT_EQ(Extensions::InCameraView(world), c.inView);
        // Repeats each row through the overload that takes a transform, which must agree with the
        // one taking a position.
        Transform* t = GameObject::Create("Point")->transform();
        t->SetPosition(world);
        EXPECT_EQ(Extensions::InCameraView(t), c.inView);
    }
    // The edges themselves: x (or y) exactly 0 is in view, exactly 1 is not.
    Vector3 centre = cam->transform()->position() + Vector3::forward() * 10.0f;
    EXPECT_TRUE(Extensions::InCameraView(centre));
    // Walk the world x one float step at a time around each edge until the camera puts
    // the point exactly on it.
    auto exactlyOnEdge = [&](float edge) -> std::optional<Vector3> {
        Vector3 start = cam->ViewportToWorldPoint({edge, 0.5f, 10});
        // Rounding may have put the start on either side of the edge, so both directions are
        // searched, up to 4096 float steps each.
        for (float dir : {1.0f, -1.0f}) {
            Vector3 p = start;
            for (int i = 0; i < 4096; ++i, p.x = std::nextafter(p.x, dir * 1e9f))
                if (cam->WorldToViewportPoint(p).x == edge) return p;
        }
        // Finding no exact point makes the ASSERT fail, so the edge rule is not tested with a
        // point that merely lies nearby.
        return std::nullopt;
    };
    auto onLeftEdge = exactlyOnEdge(0.0f);
    ASSERT_TRUE(onLeftEdge.has_value());
    EXPECT_TRUE(Extensions::InCameraView(*onLeftEdge));
    auto onRightEdge = exactlyOnEdge(1.0f);
    ASSERT_TRUE(onRightEdge.has_value());
    EXPECT_FALSE(Extensions::InCameraView(*onRightEdge));
    // Behind the camera a point is never in view, even where its projection falls inside.
    EXPECT_FALSE(Extensions::InCameraView(cam->transform()->position() - Vector3::forward() * 10.0f));
    // The cast names the transform overload; a null transform counts as out of view.
    EXPECT_FALSE(Extensions::InCameraView(static_cast<const Transform*>(nullptr)));
    // The same centre was in view above, so the change comes only from there being no active
    // camera.
    cam->gameObject()->SetActive(false);
    EXPECT_FALSE(Extensions::InCameraView(centre));
}

}  // namespace
