/*
 * Drives behaviour trees frame by frame and checks the order of task callbacks, the answers of
 * composites, the blackboard's shared variables and the Follow task on a real navigation surface.
 * Scripted tasks stand in for real ones: they answer from a list and write their callbacks to the
 * fixture's journal, which the tests compare or count. Tasks advance when StepFrames runs a frame,
 * while Restart, disabling and deactivation end running tasks at once. Tests therefore clear the
 * journal just before the step they want to look at.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "tests/support/Recorder.h"
#include "tests/support/SceneFixture.h"

namespace {

// Answers its script, one entry per update (the last one repeats), and writes each
// callback to the journal as "<name>.<Callback>".
class Scripted : public Action {
public:
    Scripted(Journal& j, std::string name, std::vector<TaskStatus> script)
        : _journal(j), _name(std::move(name)), _script(std::move(script)) {}
    // Counts updates over the task's whole life and is not reset in OnStart, so a restarted task
    // goes on in its script instead of replaying it.
    int updates = 0;

protected:
    void OnAwake() override { _journal.Add(_name + ".Awake"); }
    void OnStart() override { _journal.Add(_name + ".Start"); }
    TaskStatus OnUpdate() override {
        _journal.Add(_name + ".Update");
        size_t i = static_cast<size_t>(updates++);
        // With {R, S}, updates 0 and 1 give R and S, and each later one gives S. The script must
        // hold at least one entry, since size() - 1 would wrap round on an empty one.
        return _script[i < _script.size() ? i : _script.size() - 1];
    }
    void OnEnd() override { _journal.Add(_name + ".End"); }

private:
    // Held by reference, so tasks sharing a journal leave their lines in one common order.
    Journal& _journal;
    std::string _name;
    std::vector<TaskStatus> _script;
};

constexpr TaskStatus R = TaskStatus::Running, S = TaskStatus::Success, F = TaskStatus::Failure;

class BehaviourTreeTest : public SceneFixture {
protected:
    BehaviourTree* Tree(const std::string& name = "Customer") {
        BuildScope scope;
        return GameObject::Create(name)->AddComponent<BehaviourTree>();
    }
    // The root's answer after each of n frames.
    std::vector<TaskStatus> Ticks(BehaviourTree* tree, int n) {
        std::vector<TaskStatus> out;
        for (int i = 0; i < n; ++i) {
            StepFrames(1);
            // Read after the frame, so a root that finished in it shows its final answer.
            out.push_back(tree->root()->status());
        }
        return out;
    }
    Journal journal;
};

// [tree lifecycle]

TEST_F(BehaviourTreeTest, TasksWakeOnceStartOnEntryAndEndOnTheirAnswer) {
    BehaviourTree* tree = Tree();
    auto* seq = tree->SetRoot<Sequence>();
    seq->AddChild<Scripted>(journal, "a", std::vector<TaskStatus>{R, S});
    seq->AddChild<Scripted>(journal, "b", std::vector<TaskStatus>{S});
    EXPECT_TRUE(journal.lines.empty());  // nothing before the first tick
    StepFrames(1);
    // The whole tree is woken before its first task starts. The sequence then stays on a, which is
    // still running, so b is awake but not started.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Awake", "b.Awake", "a.Start", "a.Update"}));
    journal.Clear();
    StepFrames(1);
    // a answers; b starts, answers and ends within the same tick.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a.Update", "a.End", "b.Start", "b.Update", "b.End"}));
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Success);
    journal.Clear();
    StepFrames(3);
    EXPECT_TRUE(journal.lines.empty());  // a finished run waits

    // Both entries of a are used up, so its third update repeats S and the whole sequence fits in
    // one frame.
    tree->Restart();
    // The status turns to Running at the restart itself, before a tick has run.
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Running);
    StepFrames(1);
    // Woken once only; a runs its script on.
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"a.Start", "a.Update", "a.End", "b.Start", "b.Update", "b.End"}));
}

TEST_F(BehaviourTreeTest, DisablingEndsTheRunningTasksAndEnablingStartsAfresh) {
    BehaviourTree* tree = Tree();
    auto* par = tree->SetRoot<Parallel>();
    par->AddChild<Scripted>(journal, "walk", std::vector<TaskStatus>{R});
    par->AddChild<Scripted>(journal, "look", std::vector<TaskStatus>{R});
    StepFrames(2);
    journal.Clear();
    tree->SetEnabled(false);
    // No frame runs between the disabling and this check: the ends come from within SetEnabled, in
    // child order.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"walk.End", "look.End"}));
    EXPECT_EQ(par->status(), TaskStatus::Inactive);
    journal.Clear();
    StepFrames(2);
    EXPECT_TRUE(journal.lines.empty());
    tree->SetEnabled(true);
    StepFrames(1);
    // No Awake lines here: the tasks are started anew but not woken a second time.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"walk.Start", "walk.Update", "look.Start", "look.Update"}));

    // The object's deactivation too; Restart ends a running task before starting anew.
    tree->gameObject()->SetActive(false);
    EXPECT_EQ(journal.Count("walk.End"), 1);
    tree->gameObject()->SetActive(true);
    StepFrames(1);
    journal.Clear();
    tree->Restart();
    // The restart writes the ends straight away but no starts; those wait for the next tick.
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"walk.End", "look.End"}));
    StepFrames(1);
    EXPECT_EQ(journal.Count("walk.Start"), 1);
}

TEST_F(BehaviourTreeTest, RestartWhenCompleteRunsAgainOnTheNextTick) {
    BehaviourTree* tree = Tree();
    tree->restartWhenComplete = true;
    tree->SetRoot<Scripted>(journal, "once", std::vector<TaskStatus>{F});
    // The task fails in its first update, so each frame holds one complete run: three starts for
    // three frames, with a single Awake.
    StepFrames(3);
    EXPECT_EQ(journal.Count("once.Start"), 3);
    EXPECT_EQ(journal.Count("once.Awake"), 1);
    tree->restartWhenComplete = false;
    StepFrames(3);
    // The third run had already earned its restart when the flag was cleared, so a fourth run
    // takes place. That one ends with the flag off and its failure stays.
    EXPECT_EQ(journal.Count("once.Start"), 4);
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Failure);
}

// [composites]

TEST_F(BehaviourTreeTest, SequencesAndSelectorsAnswerByTheirChildren) {
    enum class Kind { Sequence, Selector };
    struct Case {
        const char* what;
        Kind kind;
        std::vector<TaskStatus> first, second;
        std::vector<TaskStatus> answers;  // the composite's, per tick
        int secondStarts;
    };
    // A child that answers hands over within the same tick. In the third case the first child
    // succeeds and the second gives R on tick one, then F on tick two, so the answers are {R, F}.
    // A start count of 0 for the second child means the first one decided the result alone.
    for (const Case& c : {
             Case{"sequence: both succeed", Kind::Sequence, {R, S}, {S}, {R, S}, 1},
             Case{"sequence: the first fails", Kind::Sequence, {F}, {S}, {F}, 0},
             Case{"sequence: the second runs, then fails", Kind::Sequence, {S}, {R, F}, {R, F}, 1},
             Case{"selector: the first succeeds", Kind::Selector, {R, S}, {S}, {R, S}, 0},
             Case{"selector: the first fails, the second succeeds", Kind::Selector, {F}, {R, S}, {R, S}, 1},
             Case{"selector: both fail", Kind::Selector, {F}, {F}, {F}, 1},
         }) {
        SCOPED_TRACE(c.what);
        // Drops the last case's tree, so its tasks no longer run beside the new ones. The journal
        // is cleared after this, which also discards anything the teardown wrote.
        ResetEngine();
        journal.Clear();
        BehaviourTree* tree = Tree();
        // The casts give both branches one type; Sequence* and Selector* do not convert to each
        // other.
        Composite* root = c.kind == Kind::Sequence ? static_cast<Composite*>(tree->SetRoot<Sequence>())
                                                   : static_cast<Composite*>(tree->SetRoot<Selector>());
        root->AddChild<Scripted>(journal, "first", c.first);
        root->AddChild<Scripted>(journal, "second", c.second);
        EXPECT_EQ(Ticks(tree, static_cast<int>(c.answers.size())), c.answers);
        EXPECT_EQ(journal.Count("second.Start"), c.secondStarts);
        // A composite resumes at its running child, so the first is not started again on the
        // second tick.
        EXPECT_EQ(journal.Count("first.Start"), 1);
    }
}

TEST_F(BehaviourTreeTest, AParallelUpdatesEveryChildEachTickUntilAllSucceedOrOneFails) {
    BehaviourTree* tree = Tree();
    auto* par = tree->SetRoot<Parallel>();
    auto* quick = par->AddChild<Scripted>(journal, "quick", std::vector<TaskStatus>{S});
    auto* slow = par->AddChild<Scripted>(journal, "slow", std::vector<TaskStatus>{R, R, S});
    EXPECT_EQ(Ticks(tree, 3), (std::vector<TaskStatus>{R, R, S}));
    // The quick one answered on the first tick and was not run again.
    EXPECT_EQ(quick->updates, 1);
    EXPECT_EQ(slow->updates, 3);

    // The pointers from the first half belong to the tree dropped here, so tree and par are set
    // again before use.
    ResetEngine();
    journal.Clear();
    tree = Tree();
    par = tree->SetRoot<Parallel>();
    par->AddChild<Scripted>(journal, "walk", std::vector<TaskStatus>{R});
    par->AddChild<Scripted>(journal, "check", std::vector<TaskStatus>{R, F});
    par->AddChild<Scripted>(journal, "late", std::vector<TaskStatus>{R});
    // On tick one all three answer R. On tick two walk is updated, then check fails, which ends
    // the tick before late has its turn.
    EXPECT_EQ(Ticks(tree, 2), (std::vector<TaskStatus>{R, F}));
    // On the failure the others end at once; the one after it is not updated again.
    EXPECT_EQ(journal.Count("late.Update"), 1);
    EXPECT_EQ(journal.Count("walk.End"), 1);
    EXPECT_EQ(journal.Count("late.End"), 1);
}

// [blackboard]

TEST_F(BehaviourTreeTest, TheBlackboardSharesNamedVariablesOfItsTypes) {
    BehaviourTree* tree = Tree("Walker");
    Blackboard& b = tree->blackboard();
    b.Declare<float>("snapDuration", 0.3f);
    b.Declare<int>("laps", 2);
    b.Declare<bool>("gotFirstInQueue", true);
    b.Declare<Vector3>("offset", {1, 2, 3});
    b.Declare<Ref<GameObject>>("targetPoint");
    b.Declare<Ref<Transform>>("lookAt");
    // Names come back in the order of declaration, not sorted.
    EXPECT_EQ(b.names(),
              (std::vector<std::string>{"snapDuration", "laps", "gotFirstInQueue", "offset", "targetPoint", "lookAt"}));

    // Get and Bind both give handles on the same stored value: 0.5 set through the tree is read by
    // one, and 0.7 set through the other is read back through the tree.
    SharedFloat duration = b.Get<float>("snapDuration");
    SharedFloat alsoDuration;
    b.Bind(alsoDuration, "snapDuration");
    EXPECT_TRUE(alsoDuration.isShared());
    tree->SetVariableValue("snapDuration", 0.5f);
    EXPECT_FLOAT_EQ(duration.value(), 0.5f);
    alsoDuration.SetValue(0.7f);
    EXPECT_FLOAT_EQ(tree->GetVariable<float>("snapDuration").value(), 0.7f);
    tree->SetVariableValue("laps", 5);
    tree->SetVariableValue("gotFirstInQueue", false);
    tree->SetVariableValue("offset", Vector3(4, 5, 6));
    EXPECT_EQ(b.Get<int>("laps").value(), 5);
    EXPECT_FALSE(b.Get<bool>("gotFirstInQueue").value());
    EXPECT_EQ(b.Get<Vector3>("offset").value(), Vector3(4, 5, 6));

    // A scene-object variable takes a game object or its transform alike, and reads
    // null once the object is gone.
    GameObject* point = GameObject::Create("QueuePoint");
    tree->SetVariableValue("targetPoint", point->transform());
    EXPECT_EQ(b.Get<Ref<GameObject>>("targetPoint").value().Get(), point);
    tree->SetVariableValue("lookAt", point);
    EXPECT_EQ(b.Get<Ref<Transform>>("lookAt").value().Get(), point->transform());
    Object::Destroy(point);
    StepFrames(1);
    EXPECT_FALSE(b.Get<Ref<GameObject>>("targetPoint").value());

    // Undeclared names and other types are refused, and nothing changes.
    log.Clear();
    // The name is misspelt on purpose, and the log must hold the full message with the tree's name
    // in it.
    tree->SetVariableValue("targetPont", 1.0f);
    EXPECT_TRUE(
        log.ContainsExactly(LogType::Error, "Behaviour tree 'Walker': the variable 'targetPont' is not declared"));
    // A float is not cut down to fit an int variable: laps stays at 5 rather than becoming 1.
    tree->SetVariableValue("laps", 1.5f);
    EXPECT_TRUE(log.Contains(LogType::Error, "the variable 'laps' has another type"));
    EXPECT_EQ(b.Get<int>("laps").value(), 5);
    b.Declare<float>("laps", 1.0f);
    EXPECT_TRUE(log.Contains(LogType::Error, "'laps' is already declared with another type"));
    // Asking for an int variable as a float gives a handle that is not tied to the blackboard.
    EXPECT_FALSE(b.Get<float>("laps").isShared());
}

TEST(SharedVariableTest, OnItsOwnItHoldsItsValueAndCopiesShareIt) {
    SharedFloat propTime{0.2f};
    EXPECT_FALSE(propTime.isShared());
    // Copying copies the link to the value, not the value, even with no blackboard involved.
    // isShared() tells about a blackboard variable, so it is false here.
    SharedFloat copy = propTime;
    copy.SetValue(1.5f);
    EXPECT_FLOAT_EQ(propTime.value(), 1.5f);
    EXPECT_FLOAT_EQ(SharedFloat().value(), 0.0f);
    EXPECT_FALSE(SharedGameObject().value());
}

// [follow]

class FollowTest : public BehaviourTreeTest {
protected:
    void SetUp() override {
        BehaviourTreeTest::SetUp();
        BuildScope scope;
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, so its top lies at y = 0. Target and walker stand
        // on it 20 apart.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
        GameObject::Create("Navigation")->AddComponent<NavMeshSurface>();
        target = GameObject::Create("QueuePoint");
        target->transform()->SetPosition({10, 0, 0});
        GameObject* walker = GameObject::Create("Customer");
        walker->transform()->SetPosition({-10, 0, 0});
        agent = walker->AddComponent<NavMeshAgent>();
        tree = walker->AddComponent<BehaviourTree>();
        // Declared before the Get below, so the task's target is tied to the variable and a later
        // SetVariableValue reaches the task. It starts out null, and each test sets it when it
        // wants the walk to begin.
        tree->blackboard().Declare<Ref<GameObject>>("targetPoint");
        follow = tree->SetRoot<Follow>();
        follow->target = tree->blackboard().Get<Ref<GameObject>>("targetPoint");
    }
    GameObject* target = nullptr;
    NavMeshAgent* agent = nullptr;
    BehaviourTree* tree = nullptr;
    Follow* follow = nullptr;
};

TEST_F(FollowTest, TheAgentIsSentAtOnceAndAgainOnlyOnceTheTargetHasMovedTheMoveDistance) {
    tree->SetVariableValue("targetPoint", target);
    StepFrames(1);
    EXPECT_TRUE(follow->isMoving);
    // The y is compared with itself, so this checks x and z and leaves the height open.
    EXPECT_EQ(agent->destination(), Vector3(10, agent->destination().y, 0));
    EXPECT_EQ(follow->status(), TaskStatus::Running);

    // Moved by less than the move distance (2): the agent keeps its destination.
    target->transform()->SetPosition({10, 0, 1.9f});
    StepFrames(1);
    EXPECT_NEAR(agent->destination().z, 0.0f, 1e-4f);
    // By the move distance from where it was sent: sent again.
    target->transform()->SetPosition({10, 0, 2.0f});
    StepFrames(1);
    // The last move was only 0.1, but from z = 0, where the agent was sent, it adds up to 2.0.
    // Reaching the distance exactly is enough.
    EXPECT_NEAR(agent->destination().z, 2.0f, 1e-4f);
    EXPECT_TRUE(follow->isMoving);

    // A target put anywhere is followed when the task starts, however near.
    follow->moveDistance.SetValue(50.0f);
    // The target's next move is about 15, well under the 50 set above, so a running task would not
    // send the agent again. The new destination must come from the task's start.
    tree->Restart();
    target->transform()->SetPosition({-5, 0, 5});
    StepFrames(1);
    EXPECT_NEAR(agent->destination().x, -5.0f, 1e-4f);
}

TEST_F(FollowTest, WithinTheMoveDistanceTheAgentIsStoppedOnce) {
    tree->SetVariableValue("targetPoint", target);
    std::vector<int> stops;
    bool wasMoving = false;
    for (int frame = 0; frame < 500; ++frame) {
        StepFrames(1);
        // Notes each change from moving to standing. More than one entry would mean that the task
        // set off again by itself near the target.
        if (wasMoving && !follow->isMoving) stops.push_back(frame);
        wasMoving = follow->isMoving;
    }
    // 500 frames must be enough for the 20 units of the walk.
    ASSERT_EQ(stops.size(), 1u);
    EXPECT_TRUE(agent->isStopped());
    StepFrames(50);
    EXPECT_LT(agent->velocity().magnitude(), 0.01f);
    // It stopped when it came within 2 of the target, and slid to a stand from there.
    float left = Vector3::Distance(agent->transform()->position(), target->transform()->position());
    EXPECT_LT(left, 2.0f);
    // The lower bound shows that the agent was halted on the way and did not walk right up to the
    // target.
    EXPECT_GT(left, 0.9f);

    // A move of the target sends it on again, stop cleared.
    target->transform()->SetPosition({10, 0, 8});
    StepFrames(1);
    EXPECT_TRUE(follow->isMoving);
    EXPECT_FALSE(agent->isStopped());
}

TEST_F(FollowTest, ReturnSuccessEndsTheTaskAndTheEndStopsTheAgent) {
    tree->SetVariableValue("targetPoint", target);
    StepFrames(5);
    // Set in the middle of a run: the task reads it in its next update, with no restart needed.
    follow->returnSuccess = true;
    StepFrames(1);
    EXPECT_EQ(tree->executionStatus(), TaskStatus::Success);
    EXPECT_TRUE(agent->isStopped());

    follow->returnSuccess = false;
    tree->Restart();
    // The new run must lift the stop left by the last one. Disabling the tree then ends the task
    // from outside, and that end has to stop the agent just as a success does.
    StepFrames(5);
    EXPECT_FALSE(agent->isStopped());
    tree->SetEnabled(false);
    EXPECT_TRUE(agent->isStopped());
}

TEST_F(FollowTest, WithoutATargetItWaitsAndWithoutAnAgentItFails) {
    // A null target is no failure: the task keeps running without giving the agent a destination,
    // and sets off in the first frame after the variable is filled.
    StepFrames(10);
    EXPECT_EQ(follow->status(), TaskStatus::Running);
    EXPECT_FALSE(follow->isMoving);
    EXPECT_FALSE(agent->hasDestination());
    tree->SetVariableValue("targetPoint", target);
    StepFrames(1);
    EXPECT_TRUE(follow->isMoving);

    BehaviourTree* lone = nullptr;
    {
        BuildScope scope;
        lone = GameObject::Create("Lone")->AddComponent<BehaviourTree>();
        // The target is set directly on the task's own variable, with no blackboard entry. With a
        // target present, the missing agent is the one thing left to make the task fail.
        lone->SetRoot<Follow>()->target.SetValue(target);
    }
    StepFrames(1);
    EXPECT_EQ(lone->executionStatus(), TaskStatus::Failure);
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Follow on 'Lone' has no NavMeshAgent to walk"));
}

}  // namespace
