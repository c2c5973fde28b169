// The self-play simulation on the injected real-time clock.

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/SceneFixture.h"
#include "tests/unlock_graph/GraphScene.h"

namespace {

using namespace graph_test;

class GTComponentGraphSimulationTest : public SceneFixture {
protected:
    // X_1 -> Y_1 -> Z_1, simulated with a 3 s start and 1 s between unlocks.
    GTComponentGraph* Chain() {
        for (const char* id : {"X", "Y", "Z"}) {
            GTComponentNode* node = scene.AddNode(id);
            // Records the real time of the unlock under the node's id. The size of the map
            // therefore tells how many different nodes have unlocked so far.
            node->OnUnlocked.Add("time", [this, id = std::string(id)](GTComponentNode*) {
                unlockedAt[id] = Time::realtimeSinceStartup();
            });
        }
        GTComponentGraph* graph =
            scene.AddGraph(MakeGraph({{"X_1", {"Y_1"}}, {"Y_1", {"Z_1"}}, {"Z_1", {}}}), true, {"X", "Y", "Z"});
        graph->SetStoredEnableSimulation(true);
        graph->SetStoredStartDelay(3.0f);
        graph->SetStoredUnlockDelay(1.0f);
        return graph;
    }

    int Finished() const { return log.Count(LogType::Log, "Graph simulation finished"); }

    GraphScene scene;
    std::map<std::string, float> unlockedAt;
};

TEST_F(GTComponentGraphSimulationTest, UnlocksOneNodePerDelayAfterTheStartDelayThenFinishes) {
    // Moves the clock away from its starting point first, so the times below must be measured from
    // the load rather than from startup.
    StepFrames(10);
    const float loadedAt = Time::realtimeSinceStartup();
    Chain()->Load();
    // X is due at 3 + 1 = 4 s, so nothing may have happened at 3.9 s. The 2.2 s that follow reach
    // 6.1 s, just past Z at 6 s.
    StepSeconds(3.9f);
    EXPECT_TRUE(unlockedAt.empty()) << "the start delay and the first unlock delay come first";
    StepSeconds(2.2f);
    ASSERT_EQ(unlockedAt.size(), 3u);
    // A step can only happen on a frame, so each time may be off by up to one frame.
    EXPECT_NEAR(unlockedAt["X"] - loadedAt, 4.0f, kFrame);
    EXPECT_NEAR(unlockedAt["Y"] - loadedAt, 5.0f, kFrame);
    EXPECT_NEAR(unlockedAt["Z"] - loadedAt, 6.0f, kFrame);
    EXPECT_EQ(Finished(), 1);
    // More time passes to show that the end is logged once and that no timer is left behind.
    StepSeconds(5.0f);
    EXPECT_EQ(Finished(), 1);
    EXPECT_EQ(RealtimeTimer::PendingCount(), 0);
}

TEST_F(GTComponentGraphSimulationTest, RunsOnRealTimeWhileTheGameIsPausedOrItsComponentDisabled) {
    GTComponentGraph* graph = Chain();
    graph->Load();
    graph->SetEnabled(false);
    Time::SetTimeScale(0.0f);
    // Frames are counted here because StepSeconds waits for game time, which stands still at time
    // scale 0, so its loop would not end.
    StepFrames(305);  // 6.1 s of real time, none of game time
    EXPECT_EQ(unlockedAt.size(), 3u);
    EXPECT_EQ(Finished(), 1);
}

TEST_F(GTComponentGraphSimulationTest, StopsWithItsGraph) {
    GTComponentGraph* graph = Chain();
    graph->Load();
    // 4.5 s falls between X at 4 s and Y at 5 s, so the graph is destroyed with a step still
    // pending.
    StepSeconds(4.5f);
    ASSERT_EQ(unlockedAt.size(), 1u);
    Object::Destroy(graph->gameObject());
    StepSeconds(5.0f);
    EXPECT_EQ(unlockedAt.size(), 1u) << "no step after the graph is gone";
    EXPECT_EQ(Finished(), 0);
    EXPECT_EQ(RealtimeTimer::PendingCount(), 0);
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
}

TEST_F(GTComponentGraphSimulationTest, StopsWithAGraphThatNeverAwoke) {
    GTComponentGraph* graph = Chain();
    // The object is made inactive before Load, so stopping the run cannot depend on the component
    // having been active while it was loaded.
    graph->gameObject()->SetActive(false);
    graph->Load();
    Object::Destroy(graph->gameObject());
    // A full run would be over after 6 s, so 8 s leaves room for any step that was wrongly kept.
    StepSeconds(8.0f);
    EXPECT_TRUE(unlockedAt.empty());
    EXPECT_EQ(Finished(), 0);
}

TEST_F(GTComponentGraphSimulationTest, ADestroyedNodeInTheQueueIsPassedOver) {
    scene.AddNode("A");
    scene.AddNode("B");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"A_1", {}}, {"B_1", {}}}), true, {"A", "B"});
    graph->SetStoredEnableSimulation(true);
    graph->Load();
    // A is destroyed after the load has offered it, so the simulation meets a dead node in its
    // queue and must go on to B.
    Object::Destroy(scene["A"]->gameObject());
    GTComponentNode* b = scene["B"];
    StepSeconds(6.0f);
    EXPECT_EQ(b->NodeLevel(), 1);
    EXPECT_EQ(Finished(), 1);
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
}

TEST_F(GTComponentGraphSimulationTest, NothingRunsWithTheSimulationOff) {
    GTComponentGraph* graph = Chain();
    graph->SetStoredEnableSimulation(false);
    graph->Load();
    StepSeconds(10.0f);
    EXPECT_TRUE(unlockedAt.empty());
    EXPECT_EQ(Finished(), 0);
    EXPECT_EQ(RealtimeTimer::PendingCount(), 0);
}

TEST_F(GTComponentGraphSimulationTest, AnEmptyFrontierFinishesAfterTheStartDelay) {
    // A is already at level 1 of 1, so there is nothing to unlock. The run ends with the start
    // delay and adds no unlock delay: not yet at 2.9 s, finished by 3.1 s.
    scene.AddNode("A", 1, 1);
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"A_1", {}}}), true, {"A"});
    graph->SetStoredEnableSimulation(true);
    graph->Load();
    StepSeconds(2.9f);
    EXPECT_EQ(Finished(), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(Finished(), 1);
}

// A node whose unlock fails, to show that a failing step ends the simulation.
class BrokenNode : public GTComponentNode {
public:
    void UnlockNode() override { throw std::runtime_error("the pad's art is missing"); }
};

TEST_F(GTComponentGraphSimulationTest, AFailingStepEndsTheSimulationWithAnError) {
    auto* broken = GameObject::Create("Broken")->AddComponent<BrokenNode>();
    ZEL::GT::GTStoredNodeLoader::Restore(*broken, {"A"});
    // The broken node was not made by AddNode, so it is handed to the scene here, before AddGraph
    // looks up "A" by id.
    scene.Watch(broken);
    scene.AddNode("B");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"A_1", {}}, {"B_1", {}}}), true, {"A", "B"});
    graph->SetStoredEnableSimulation(true);
    graph->Load();
    StepSeconds(8.0f);
    // The text of the exception ends up in the log, and the exception itself does not escape into
    // the frame loop.
    EXPECT_TRUE(log.Contains(LogType::Error, "Graph simulation stopped: the pad's art is missing"));
    EXPECT_EQ(scene["B"]->NodeLevel(), 0) << "no step after the failure";
    EXPECT_EQ(Finished(), 0);
}

TEST_F(GTComponentGraphSimulationTest, ReloadingStartsOneFreshRun) {
    GTComponentGraph* graph = Chain();
    graph->Load();
    // The second load comes while the first run is still in its start delay. If that run went on,
    // X would unlock 2 s after the reload, well inside the 3.9 s checked next.
    StepSeconds(2.0f);
    graph->Load();
    StepSeconds(3.9f);
    EXPECT_TRUE(unlockedAt.empty()) << "the first run's timer was dropped";
    StepSeconds(0.2f);
    EXPECT_EQ(unlockedAt.size(), 1u) << "4 s after the second load";
    // The checks fall 4.1, 5.1 and 6.1 s after the second load, each just past one unlock.
    StepSeconds(1.0f);
    EXPECT_EQ(unlockedAt.size(), 2u);
    StepSeconds(1.0f);
    EXPECT_EQ(unlockedAt.size(), 3u);
    EXPECT_EQ(Finished(), 1);
}

}  // namespace
