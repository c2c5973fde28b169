#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

TEST(AnimationCurveTest, HermiteBetweenKeysAndHeldOutside) {
    AnimationCurve pop{{0, 0, 0, 2}, {0.7f, 1.1f, 0.4f, 0.4f}, {1, 1, -1.5f, 0}};
    EXPECT_FLOAT_EQ(pop.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(0.7f), 1.1f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(3.0f), 1.0f);
    // Hermite of the first segment at its middle: h00*0 + h10*dt*2 + h01*1.1 + h11*dt*0.4.
    float dt = 0.7f, s = 0.5f;
    float expected =
        (s * s * s - 2 * s * s + s) * dt * 2 + (-2 * s * s * s + 3 * s * s) * 1.1f + (s * s * s - s * s) * dt * 0.4f;
    EXPECT_NEAR(pop.Evaluate(0.35f), expected, 1e-6f);

    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    AnimationCurve step{{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve replaced{{0, 1, 0, 0}};
    replaced.AddKey({0, 2, 0, 0});
    EXPECT_EQ(replaced.length(), 1);
    EXPECT_FLOAT_EQ(replaced.Evaluate(0), 2.0f);
}

// Counts the clip events it receives, with the frame each came in.
class EventSink : public Behaviour {
public:
    std::vector<std::string> calls;
    EventSink() {
        RegisterInvokable("Ping", [this] { calls.push_back("Ping@" + std::to_string(Time::frameCount())); });
        RegisterInvokable("Done", [this] { calls.push_back("Done@" + std::to_string(Time::frameCount())); });
    }
};

AnimatorControllerRef TestController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", AnimatorControllerParameterType::Trigger},
                     {"Fast", AnimatorControllerParameterType::Bool},
                     {"Speed", AnimatorControllerParameterType::Float, 2.0f}};
    AnimatorLayerDef base;
    base.name = "Base";
    base.defaultState = "Idle";
    base.states = {{"Idle", 1.0f, true, 1.0f, {}},
                   {"Jump", 0.5f, false, 1.0f, {{0.1f, "Ping"}, {0.5f, "Done"}}},
                   {"Run", 1.0f, true, 1.0f, {{0.0f, "Ping"}}}};
    base.transitions = {{"", "Jump", {{AnimatorCondition::Mode::If, "Go"}}},
                        {"Jump", "Idle", {}, true, 1.0f},
                        {"Idle", "Run", {{AnimatorCondition::Mode::If, "Fast"}}}};
    AnimatorLayerDef top;
    top.name = "Top";
    top.defaultWeight = 0.0f;
    top.defaultState = "Empty";
    top.states = {{"Empty", 1.0f, true, 1.0f, {}}, {"Wave", 0.3f, false, 1.0f, {}}};
    c->layers = {base, top};
    return c;
}

class AnimatorTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        BuildScope scope;
        GameObject* go = GameObject::Create("rig");
        animator = go->AddComponent<Animator>();
        animator->SetRuntimeAnimatorController(TestController());
        sink = go->AddComponent<EventSink>();
    }
    Animator* animator = nullptr;
    EventSink* sink = nullptr;
};

TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndKeepTheirTypes) {
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2.0f);
    animator->SetFloat(Animator::StringToHash("Speed"), 3.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.5f);
    animator->SetBool("Speed", true);
    EXPECT_TRUE(log.Contains(LogType::Warning, "another type"));
    animator->SetBool("Missing", true);
    EXPECT_TRUE(log.Contains(LogType::Warning, "does not exist"));
    EXPECT_FALSE(animator->HasParameter("Missing"));
    EXPECT_EQ(Animator::StringToHash("Go"), Animator::StringToHash(std::string("G") + "o"));
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndClipEventsCallTheNamedMethods) {
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Go");
    int start = Time::frameCount();
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->GetBool("Go"));  // consumed
    // 0.1 s into the state is the fifth frame of 0.02 s; the end event at 0.5 s the 25th;
    // the exit-time transition back to Idle follows on the next frame.
    StepFrames(30);
    ASSERT_EQ(sink->calls.size(), 2u);
    EXPECT_EQ(sink->calls[0], "Ping@" + std::to_string(start + 5));
    EXPECT_EQ(sink->calls[1], "Done@" + std::to_string(start + 25));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, LoopingStatesRepeatTheirEventsAndPlayEntersAtOnce) {
    animator->SetBool("Fast", true);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    StepFrames(100);  // 2 s of a 1 s loop: the event at 0 on entry, at 1 s and at 2 s
    EXPECT_EQ(sink->calls.size(), 3u);
    animator->Play("Wave", 1, 0.5f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(1);
    EXPECT_TRUE(info.IsName("Wave"));
    EXPECT_FLOAT_EQ(info.normalizedTime, 0.5f);
    EXPECT_FLOAT_EQ(info.length, 0.3f);
    animator->Play("Nowhere");
    EXPECT_TRUE(log.Contains(LogType::Warning, "Nowhere"));
}

TEST_F(AnimatorTest, PlayByHashEntersTheNamedStateAndHashZeroRestartsTheCurrentOne) {
    animator->SetBool("Fast", true);
    StepFrames(26);  // into Run, and half a second on
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    animator->Play(0, 0, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    animator->Play(Animator::StringToHash("Wave"), -1, 0.5f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(1).normalizedTime, 0.5f);
    animator->Play(Animator::StringToHash("Nowhere"), 0, 0.0f);
    EXPECT_TRUE(log.Contains(LogType::Warning, "could not be found"));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
}

TEST_F(AnimatorTest, LayerWeightsAreClampedAndTheBaseLayerAlwaysWeighsOne) {
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 0.0f);
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    animator->SetLayerWeight(0, 0.2f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsReportedAndADisabledAnimatorStands) {
    auto c = std::make_shared<AnimatorController>(*TestController());
    c->layers[0].states[0].events = {{0.05f, "Nobody"}};
    animator->SetRuntimeAnimatorController(c);
    StepFrames(5);
    EXPECT_TRUE(log.Contains(LogType::Error, "AnimationEvent 'Nobody'"));
    animator->SetEnabled(false);
    float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    StepFrames(5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

}  // namespace

// Transitions whose names lead nowhere never fire: a condition on a parameter the
// controller lacks, a target state it lacks (which leaves its trigger set), and a
// transition from any state back into the current one that may not go to itself.
TEST_F(AnimatorTest, TransitionsToNoStateOrOnNoParameterNeverFire) {
    auto c = std::make_shared<AnimatorController>(*TestController());
    c->parameters.push_back({"Lost", AnimatorControllerParameterType::Trigger});
    c->parameters.push_back({"Again", AnimatorControllerParameterType::Trigger});
    auto& base = c->layers[0];
    base.transitions = {{"", "Run", {{AnimatorCondition::Mode::If, "Missing"}}},
                        {"Idle", "Nowhere", {{AnimatorCondition::Mode::If, "Lost"}}},
                        {"", "Idle", {{AnimatorCondition::Mode::If, "Again"}}},
                        {"Idle", "Jump", {{AnimatorCondition::Mode::If, "Go"}, {AnimatorCondition::Mode::If, "Fast"}}}};
    animator->SetRuntimeAnimatorController(c);
    animator->SetTrigger("Lost");
    animator->SetTrigger("Again");
    StepFrames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(animator->GetBool("Lost")) << "a transition to no state resets nothing";
    EXPECT_TRUE(animator->GetBool("Again")) << "no transition back into the current state";
    animator->SetTrigger("Go");
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "every condition must hold";
    animator->SetBool("Fast", true);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->GetBool("Go"));
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "Again takes it back from Jump";
    EXPECT_FALSE(animator->GetBool("Again"));
}
