/*
 * Drives curves and the animator frame by frame and checks states, parameters and events after
 * each step. TestController and QuietController build small state machines in code; the
 * AnimatorTest fixture puts an Animator and an EventSink on one object, so clip events reach the
 * sink. Most tests change a parameter, step a known number of 0.02 s frames and read the state
 * back. A transition is therefore seen only after a step, while Play shows its result at once.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/SceneFixture.h"

namespace {

TEST(AnimationCurveTest, HermiteBetweenKeysAndHeldOutside) {
    // Each key holds time, value, incoming tangent and outgoing tangent. Outside the keys the
    // curve holds the end value, so -1 reads 0 and 3 reads 1.
    AnimationCurve pop{{0, 0, 0, 2}, {0.7f, 1.1f, 0.4f, 0.4f}, {1, 1, -1.5f, 0}};
    EXPECT_FLOAT_EQ(pop.Evaluate(-1.0f), 0.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(0.7f), 1.1f);
    EXPECT_FLOAT_EQ(pop.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(pop.Evaluate(3.0f), 1.0f);
    // Hermite of the first segment at its middle: h00*0 + h10*dt*2 + h01*1.1 + h11*dt*0.4.
    float dt = 0.7f, s = 0.5f;
    // The four terms come to 0 + 0.125 * 0.7 * 2 + 0.5 * 1.1 - 0.125 * 0.7 * 0.4 = 0.175 + 0.55 -
    // 0.035 = 0.69. Tangents are slopes per second, so they are scaled by the segment's length dt.
    float expected =
        (s * s * s - 2 * s * s + s) * dt * 2 + (-2 * s * s * s + 3 * s * s) * 1.1f + (s * s * s - s * s) * dt * 0.4f;
    EXPECT_NEAR(pop.Evaluate(0.35f), expected, 1e-6f);

    AnimationCurve line = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_NEAR(line.Evaluate(0.5f), 1.0f, 1e-6f);
    // An infinite outgoing tangent turns the segment into a step: the first key's value holds up
    // to the second key instead of being blended.
    AnimationCurve step{{0, 1, 0, Mathf::Infinity}, {1, 5, 0, 0}};
    EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 1.0f);
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve replaced{{0, 1, 0, 0}};
    // A key at a time that is already taken replaces the old one, so the length stays 1.
    replaced.AddKey({0, 2, 0, 0});
    EXPECT_EQ(replaced.length(), 1);
    EXPECT_FLOAT_EQ(replaced.Evaluate(0), 2.0f);
}

// Counts the clip events it receives, with the frame each came in.
class EventSink : public Behaviour {
public:
    std::vector<std::string> calls;
    EventSink() {
        // The registered name has to equal the event name in the controller; an event that finds
        // no receiver is logged as an error and nothing is called.
        RegisterInvokable("Ping", [this] { calls.push_back("Ping@" + std::to_string(Time::frameCount())); });
        RegisterInvokable("Done", [this] { calls.push_back("Done@" + std::to_string(Time::frameCount())); });
    }
};

// Two layers: Base moves between Idle, Jump and Run, and Top starts at weight 0 and has no
// transitions, so only Play moves it. A new controller is built on each call, so a test can change
// its copy without touching another's.
AnimatorControllerRef TestController() {
    auto c = std::make_shared<AnimatorController>();
    c->parameters = {{"Go", AnimatorControllerParameterType::Trigger},
                     {"Fast", AnimatorControllerParameterType::Bool},
                     {"Speed", AnimatorControllerParameterType::Float, 2.0f}};
    AnimatorLayerDef base;
    base.name = "Base";
    base.defaultState = "Idle";
    // The fields are name, length in seconds, whether it loops, speed and events. Event times are
    // in seconds, so Done at 0.5 sits exactly on the end of Jump.
    base.states = {{"Idle", 1.0f, true, 1.0f, {}},
                   {"Jump", 0.5f, false, 1.0f, {{0.1f, "Ping"}, {0.5f, "Done"}}},
                   {"Run", 1.0f, true, 1.0f, {{0.0f, "Ping"}}}};
    // An empty source name means any state. The move from Jump to Idle has no condition, only the
    // exit time 1.0, counted in lengths of the state: 1.0 * 0.5 s.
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
    // Name and hash address the same parameter: the value written by hash is read back by name.
    animator->SetFloat(Animator::StringToHash("Speed"), 3.5f);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 3.5f);
    // Setting a parameter as the wrong type or under an unknown name only warns; the check below
    // shows that a failed set does not create the parameter either.
    animator->SetBool("Speed", true);
    EXPECT_TRUE(log.Contains(LogType::Warning, "another type"));
    animator->SetBool("Missing", true);
    EXPECT_TRUE(log.Contains(LogType::Warning, "does not exist"));
    EXPECT_FALSE(animator->HasParameter("Missing"));
    // The second string is put together at run time, so equal hashes show that the text counts and
    // not the address of the literal.
    EXPECT_EQ(Animator::StringToHash("Go"), Animator::StringToHash(std::string("G") + "o"));
}

TEST_F(AnimatorTest, ATriggerTakesItsTransitionOnceAndClipEventsCallTheNamedMethods) {
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    animator->SetTrigger("Go");
    // Taken before the step that enters Jump. That entering frame, start + 1, already advances
    // Jump by 0.02 s, which is why 0.1 s is reached on start + 5 and not on start + 6.
    int start = Time::frameCount();
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->GetBool("Go"));  // consumed
    // 0.1 s into the state is the fifth frame of 0.02 s; the end event at 0.5 s the 25th;
    // the exit-time transition back to Idle follows on the next frame.
    StepFrames(30);
    // Exactly two calls: Jump does not loop, so neither event comes again in the frames left over.
    ASSERT_EQ(sink->calls.size(), 2u);
    EXPECT_EQ(sink->calls[0], "Ping@" + std::to_string(start + 5));
    EXPECT_EQ(sink->calls[1], "Done@" + std::to_string(start + 25));
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
}

TEST_F(AnimatorTest, LoopingStatesRepeatTheirEventsAndPlayEntersAtOnce) {
    animator->SetBool("Fast", true);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    // With the entering frame Run has advanced 101 * 0.02 = 2.02 s, just past the third event.
    StepFrames(100);  // 2 s of a 1 s loop: the event at 0 on entry, at 1 s and at 2 s
    EXPECT_EQ(sink->calls.size(), 3u);
    // Play takes effect without a step. The time is a fraction of the state's length, so 0.5 here
    // means 0.15 s into the 0.3 s of Wave.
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
    // The first of the 26 frames already advances Run, so its time is about 26 * 0.02 = 0.52 when
    // it is read.
    StepFrames(26);  // into Run, and half a second on
    ASSERT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_GT(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f);
    animator->Play(0, 0, 0.0f);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Run"));
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f);
    // Layer -1 searches the layers for the state, which finds Wave on layer 1. A hash that no
    // state has only warns and leaves the current state running, as the last check shows.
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
    // Weights are clamped to at most 1, a set on layer 0 is ignored, and a layer index that does
    // not exist reads as 0.
    animator->SetLayerWeight(1, 3.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(1), 1.0f);
    animator->SetLayerWeight(0, 0.2f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(animator->GetLayerWeight(7), 0.0f);
}

TEST_F(AnimatorTest, AnEventWithoutAReceiverIsReportedAndADisabledAnimatorStands) {
    auto c = std::make_shared<AnimatorController>(*TestController());
    // states[0] is Idle, the default state, so the event at 0.05 s falls due in the third frame
    // without any parameter being set.
    c->layers[0].states[0].events = {{0.05f, "Nobody"}};
    animator->SetRuntimeAnimatorController(c);
    StepFrames(5);
    EXPECT_TRUE(log.Contains(LogType::Error, "AnimationEvent 'Nobody'"));
    animator->SetEnabled(false);
    // Idle would move on by 5 * 0.02 = 0.1 if the disabled animator still ran.
    float before = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
    StepFrames(5);
    EXPECT_FLOAT_EQ(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, before);
}

// A layer remembers that its transitions found nothing and skips the check until a
// parameter changes, its state changes or an exit time it waits for comes. These states
// and parameters let each of those turn a transition on after the layer has been quiet.
AnimatorControllerRef QuietController(std::vector<AnimatorTransitionDef> base, std::vector<AnimatorTransitionDef> top) {
    using P = AnimatorControllerParameterType;
    auto c = std::make_shared<AnimatorController>();
    // Hold starts set, through the last field. The transition that waits for it to be off thus
    // stays closed until a test resets it.
    c->parameters = {{"Go", P::Trigger},
                     {"Hold", P::Trigger, 0.0f, 0, true},
                     {"Fast", P::Bool},
                     {"Speed", P::Float},
                     {"Count", P::Int}};
    AnimatorLayerDef layer;
    layer.name = "Base";
    layer.defaultState = "Idle";
    // These states are one-second loops, so a normalized time equals seconds and one frame adds
    // 0.02.
    for (const char* name : {"Idle", "Run", "Calm", "Rest", "Counted"})
        layer.states.push_back({name, 1.0f, true, 1.0f, {}});
    layer.states.push_back({"Jump", 0.5f, false, 1.0f, {}});
    layer.transitions = std::move(base);
    AnimatorLayerDef upper;
    upper.name = "Top";
    upper.defaultState = "Empty";
    upper.states = {{"Empty", 1.0f, true, 1.0f, {}}, {"Wave", 0.3f, false, 1.0f, {}}};
    upper.transitions = std::move(top);
    c->layers = {layer, upper};
    return c;
}

using Mode = AnimatorCondition::Mode;

// One way out of Idle for each parameter, so the state reached tells which change was noticed.
// With the starting values none of them is open: Go and Fast are off, Speed is 0, Count is 0 and
// Hold is set.
std::vector<AnimatorTransitionDef> OneTransitionPerParameter() {
    return {{"", "Jump", {{Mode::If, "Go"}}},
            {"Idle", "Run", {{Mode::If, "Fast"}}},
            {"Idle", "Rest", {{Mode::Greater, "Speed", 3.0f}}},
            {"Idle", "Counted", {{Mode::Equals, "Count", 2.0f}}},
            {"Idle", "Calm", {{Mode::IfNot, "Hold"}}},
            {"Run", "Idle", {{Mode::IfNot, "Fast"}}},
            {"Jump", "Idle", {}, true, 1.0f}};
}

std::string BaseState(Animator* a) {
    return a->GetCurrentAnimatorStateInfo(0).name;
}

TEST_F(AnimatorTest, AParameterSetBetweenFramesTakesItsTransitionOnTheNextFrame) {
    // Cases are plain function pointers with the state expected one frame later. The last two
    // expect Idle, since what counts is the value at the next check and not the fact that a setter
    // was called.
    struct Case {
        const char* what;
        void (*set)(Animator*);
        const char* expected;
    };
    const Case cases[] = {
        {"SetBool", [](Animator* a) { a->SetBool("Fast", true); }, "Run"},
        {"SetFloat", [](Animator* a) { a->SetFloat("Speed", 3.5f); }, "Rest"},
        {"SetInteger", [](Animator* a) { a->SetInteger("Count", 2); }, "Counted"},
        {"SetTrigger", [](Animator* a) { a->SetTrigger("Go"); }, "Jump"},
        {"ResetTrigger", [](Animator* a) { a->ResetTrigger("Hold"); }, "Calm"},
        {"a value set and set back", [](Animator* a) { a->SetBool("Fast", true), a->SetBool("Fast", false); }, "Idle"},
        {"the same value again", [](Animator* a) { a->SetFloat("Speed", 0.0f), a->SetTrigger("Hold"); }, "Idle"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting a controller starts over with default parameters in the default state. Without
        // it a case would inherit the values of the one before, such as Hold still reset.
        animator->SetRuntimeAnimatorController(QuietController(OneTransitionPerParameter(), {}));
        // A few frames let the layer find nothing and fall quiet, so the change below has to wake
        // it.
        StepFrames(4);
        ASSERT_EQ(BaseState(animator), "Idle");
        c.set(animator);
        StepFrames(1);
        EXPECT_EQ(BaseState(animator), c.expected);
    }
}

// Both transitions wait in Idle (a one-second loop); the one listed first waits longer.
TEST_F(AnimatorTest, AnExitTimeTransitionFiresOnTheFirstFrameItsTimeHasComeWhileNothingElseChanges) {
    constexpr float kNever = std::numeric_limits<float>::infinity();
    struct Case {
        bool fast;
        float speed;
        const char* expected;
        float due;  // the exit time of the transition that should fire
    };
    const std::vector<AnimatorTransitionDef> waits = {{"Idle", "Run", {{Mode::If, "Fast"}}, true, 0.8f},
                                                      {"Idle", "Rest", {{Mode::Greater, "Speed", 3.0f}}, true, 0.5f}};
    // In the third case both conditions hold, yet Rest fires although Run is listed first, as 0.5
    // comes before 0.8. In the last case neither holds, and the infinite due time lets Idle run
    // through all 100 frames, two full loops.
    for (Case c : {Case{true, 0.0f, "Run", 0.8f}, Case{false, 5.0f, "Rest", 0.5f}, Case{true, 5.0f, "Rest", 0.5f},
                   Case{false, 0.0f, "Idle", kNever}}) {
        SCOPED_TRACE(c.expected + std::string(c.fast ? " fast" : " slow"));
        animator->SetRuntimeAnimatorController(QuietController(waits, {}));
        animator->SetBool("Fast", c.fast);
        animator->SetFloat("Speed", c.speed);
        // The check comes before the state advances, so it sees the time of the frame's start.
        float atCheck = 0.0f;
        // Pins the firing frame from both sides: each frame that stays in Idle must have started
        // before the due time, and the one that leaves must have started at or after it. That
        // catches a transition that is a frame early or late.
        for (int frame = 0; frame < 100 && BaseState(animator) == "Idle"; ++frame) {
            atCheck = animator->GetCurrentAnimatorStateInfo(0).normalizedTime;
            StepFrames(1);
            if (BaseState(animator) == "Idle") {
                ASSERT_LT(atCheck, c.due) << "no transition on frame " << frame;
            }
        }
        EXPECT_EQ(BaseState(animator), c.expected);
        if (c.due != kNever) {
            EXPECT_GE(atCheck, c.due);
        }
    }
}

TEST_F(AnimatorTest, ATriggerTakenByOneLayerIsGoneForTheOthers) {
    // The upper layer takes it: the base layer, which found it set one frame, sees it gone on
    // the next.
    animator->SetRuntimeAnimatorController(
        QuietController({{"Idle", "Calm", {{Mode::IfNot, "Go"}}}}, {{"Empty", "Wave", {{Mode::If, "Go"}}}}));
    animator->SetTrigger("Go");
    StepFrames(1);
    EXPECT_EQ(BaseState(animator), "Idle");
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Wave"));
    EXPECT_FALSE(animator->GetBool("Go"));
    StepFrames(1);
    EXPECT_EQ(BaseState(animator), "Calm");

    // The base layer takes it first: the upper layer never does.
    animator->SetRuntimeAnimatorController(
        QuietController({{"", "Jump", {{Mode::If, "Go"}}}}, {{"Empty", "Wave", {{Mode::If, "Go"}}}}));
    // Lets both layers settle before the trigger is set.
    StepFrames(2);
    animator->SetTrigger("Go");
    StepFrames(1);
    EXPECT_EQ(BaseState(animator), "Jump");
    StepFrames(3);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(1).IsName("Empty"));
}

TEST_F(AnimatorTest, PlayIntoAnotherStateChecksThatStatesTransitions) {
    animator->SetRuntimeAnimatorController(QuietController(OneTransitionPerParameter(), {}));
    animator->SetTrigger("Hold");  // already set: Idle stays quiet
    StepFrames(4);
    ASSERT_EQ(BaseState(animator), "Idle");
    // Fast is off, so the transition from Run to Idle is already open when Run is entered. No
    // parameter changes here; the change of state alone has to make the layer check again.
    animator->Play("Run", 0);
    StepFrames(1);
    EXPECT_EQ(BaseState(animator), "Idle") << "Run leaves at once while Fast is off";
    // Back into Jump near its end: the exit time of Jump holds on the next frame.
    animator->Play("Jump", 0, 0.99f);
    // The check at the start of this frame sees 0.99, short of 1.0. The frame then adds 0.02 / 0.5
    // = 0.04, so the next check is the first to find the exit time reached.
    StepFrames(1);
    EXPECT_EQ(BaseState(animator), "Jump");
    StepFrames(1);
    EXPECT_EQ(BaseState(animator), "Idle");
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
    // Replaces the whole list, so Jump has no exit-time transition here and can be left only
    // through the any-state transitions.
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
    // Go alone does not open the last transition, and it is not used up by the failed attempt: it
    // is still set when Fast follows, which then completes the pair.
    animator->SetTrigger("Go");
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "every condition must hold";
    animator->SetBool("Fast", true);
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Jump"));
    EXPECT_FALSE(animator->GetBool("Go"));
    // Again has stayed set since the start. From Jump the target Idle is another state, so the
    // any-state transition that was barred in Idle now fires and consumes it.
    StepFrames(1);
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle")) << "Again takes it back from Jump";
    EXPECT_FALSE(animator->GetBool("Again"));
}
