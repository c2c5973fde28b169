/*
 * Checks tweens by starting them on transforms, UI components or plain callbacks, stepping a known
 * number of 0.02 s frames and comparing the values reached. Durations divide into whole frames in
 * many of the tests, so the halfway and final values can be worked out exactly. Completion
 * counters show whether a tween ended by itself, was killed or died with its target.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

class TweenTest : public SceneFixture {
protected:
    Transform* Thing(const char* name = "thing") { return GameObject::Create(name)->transform(); }
};

// Starts a linear scale tween from its Update, once.
class Starter : public Behaviour {
public:
    int done = 0;

protected:
    void Update() override {
        // Update runs every frame; without this guard the scale would be reset and a new tween
        // started each time.
        if (_started) return;
        _started = true;
        transform()->SetLocalScale(Vector3::zero());
        Tweens::Scale(transform(), 1.1f, 0.3f).SetEase(Ease::Linear).OnComplete([this] { ++done; });
    }

private:
    bool _started = false;
};

TEST_F(TweenTest, RunsItsWholeDurationFromTheNextFrameThenCompletesOnce) {
    auto* starter = GameObject::Create("thing")->AddComponent<Starter>();
    Transform* t = starter->transform();
    // A reference, so the checks below see the count as the callback raises it.
    int& done = starter->done;
    StepFrames(1);  // made in the first Update; the frame it was made in does not count
    EXPECT_FLOAT_EQ(t->localScale().x, 0.0f);
    StepFrames(7);
    // Seven frames make 0.14 s of 0.3 s, about 0.513. After fourteen the tween stands at 0.28 s,
    // still short of the end, and the fifteenth completes it.
    EXPECT_NEAR(t->localScale().x, 1.1f * 0.14f / 0.3f, 1e-4f);
    StepFrames(7);
    EXPECT_LT(t->localScale().x, 1.1f);
    EXPECT_EQ(done, 0);
    StepFrames(1);
    EXPECT_FLOAT_EQ(t->localScale().x, 1.1f);
    EXPECT_EQ(done, 1);
    StepFrames(5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tweens::IsTweening(t));
}

TEST_F(TweenTest, TheDefaultEaseIsOutQuadAndDelaysReadTheStartLate) {
    Transform* t = Thing();
    Tweens::MoveX(t, 10.0f, 1.0f).SetDelay(0.5f);
    StepFrames(10);
    t->SetPosition({2, 0, 0});  // moved during the delay: the tween starts from here
    StepSeconds(1.0f);          // 0.3 s left of the delay, then 0.7 s of the tween
    // OutQuad at 0.7 is 1 - 0.3 * 0.3 = 0.91, giving 2 + 8 * 0.91 = 9.28. A start read when the
    // tween was made would give 9.1, outside the tolerance.
    EXPECT_NEAR(t->position().x, 2.0f + 8.0f * EaseValue(Ease::OutQuad, 0.7f), 0.05f);
    StepSeconds(0.6f);
    EXPECT_FLOAT_EQ(t->position().x, 10.0f);
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    Transform* a = Thing("a");
    Transform* b = Thing("b");
    int doneA = 0, doneB = 0;
    Tweens::MoveZ(a, 5.0f, 1.0f).OnComplete([&] { ++doneA; });
    Tweens::MoveZ(b, 5.0f, 1.0f).OnComplete([&] { ++doneB; });
    StepFrames(10);
    float za = a->position().z;
    // Kill returns how many tweens it ended. With true it also puts the target at its end value
    // and runs the completion callback at once, without waiting for a frame.
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_EQ(Tweens::Kill(b, true), 1);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_FLOAT_EQ(b->position().z, 5.0f);
    // 60 frames are 1.2 s, longer than the killed tween's whole duration, so a tween still running
    // would have moved a.
    StepFrames(60);
    EXPECT_FLOAT_EQ(a->position().z, za);
    EXPECT_EQ(doneA, 0);
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    Transform* t = Thing();
    int done = 0;
    Tweens::Rotate(t, {0, 90, 0}, 0.5f).OnComplete([&] { ++done; });
    std::vector<float> seen;
    // A value tween has no object of its own; SetTarget ties its life to the game object.
    Tweens::Value(0, 1, 0.5f, [&](float v) { seen.push_back(v); }).SetTarget(t->gameObject());
    StepFrames(3);
    Object::Destroy(t->gameObject());
    StepFrames(40);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(Tweens::activeCount(), 0);
    // Left to run, the tween would have called back about 25 times in its 0.5 s; the bound of five
    // allows for little more than the three frames before the destroy.
    EXPECT_LT(seen.size(), 5u);
    EXPECT_TRUE(log.entries().empty());
}

TEST_F(TweenTest, LoopsYoyoAndUnscaledTimeRunsWhilePaused) {
    Transform* t = Thing();
    int done = 0;
    // Each pass takes 10 frames: up to 1, then back to 0. Completion is reported once, after both
    // passes.
    Tweens::MoveY(t, 1.0f, 0.2f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++done; });
    StepFrames(10);
    EXPECT_NEAR(t->position().y, 1.0f, 1e-5f);
    StepFrames(5);
    EXPECT_NEAR(t->position().y, 0.5f, 1e-4f);
    StepFrames(5);
    EXPECT_NEAR(t->position().y, 0.0f, 1e-5f);
    EXPECT_EQ(done, 1);

    Time::SetTimeScale(0.0f);
    // Starts outside the 0 to 4 range, so the check below also proves that the callback ran.
    float value = -1;
    Tweens::Value(0, 4, 0.2f, [&](float v) { value = v; }).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::MoveY(t, 9.0f, 0.2f);
    // With the time scale at zero, only the tween set to unscaled time advances: 0.1 s of 0.2 s
    // gives half of 4. The move on t stays where it was.
    StepFrames(5);
    EXPECT_NEAR(value, 2.0f, 1e-4f);
    EXPECT_NEAR(t->position().y, 0.0f, 1e-6f);
}

TEST_F(TweenTest, UiFillAndFade) {
    GameObject* go = GameObject::CreateUI("bar");
    auto* image = go->AddComponent<Image>();
    auto* group = go->AddComponent<CanvasGroup>();
    image->SetFillAmount(0.0f);
    Tweens::Fill(image, 1.0f, 0.1f);
    Tweens::Fade(image, 0.0f, 0.1f);
    Tweens::Fade(group, 0.25f, 0.1f);
    // 0.1 s needs five frames; two more show that the end values hold. Fill and fade run side by
    // side on the same image.
    StepFrames(7);
    EXPECT_FLOAT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    EXPECT_FLOAT_EQ(group->alpha, 0.25f);
}

TEST_F(TweenTest, LocalMovesAnchoredPositionsColoursAndStepCallbacks) {
    Transform* parent = Thing("parent");
    parent->SetPosition({10, 0, 0});
    Transform* child = GameObject::Create("child", parent)->transform();
    GameObject* ui = GameObject::CreateUI("label");
    auto* rect = static_cast<RectTransform*>(ui->transform());
    auto* image = ui->AddComponent<Image>();
    image->color = Color::red();
    int steps = 0;
    Tweens::MoveLocal(child, {0, 2, 0}, 0.16f).SetEase(Ease::Linear).OnUpdate([&] { ++steps; });
    Tweens::AnchorPos(rect, {100, -50}, 0.16f).SetEase(Ease::Linear);
    Tweens::ColorTo(image, Color::blue(), 0.16f).SetEase(Ease::Linear);
    // 0.16 s is eight frames, so four bring each linear tween to its midpoint, where red and blue
    // are mixed half and half.
    StepFrames(4);  // halfway
    EXPECT_NEAR(child->localPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(rect->anchoredPosition().x, 50.0f, 1e-3f);
    EXPECT_NEAR(image->color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(image->color.b, 0.5f, 1e-4f);
    StepFrames(4);
    EXPECT_EQ(child->localPosition(), (Vector3{0, 2, 0}));
    // The parent's offset of 10 shows in the world position only, so the tween worked in local
    // space.
    EXPECT_EQ(child->position(), (Vector3{10, 2, 0}));
    EXPECT_EQ(rect->anchoredPosition(), (Vector2{100, -50}));
    EXPECT_EQ(image->color, Color::blue());
    EXPECT_EQ(steps, 8);  // one call per frame the tween ran
}

}  // namespace
