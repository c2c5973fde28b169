// Authored data that breaks the graph's rules is logged and left out; the rest binds.

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"
#include "tests/unlock_graph/GraphScene.h"

namespace {

using namespace graph_test;
using Ids = std::vector<std::string>;

class GTComponentGraphFailuresTest : public SceneFixture {
protected:
    GraphScene scene;
};

TEST_F(GTComponentGraphFailuresTest, AGraphWithoutAnAssetBindsNothingAndTheOthersStillLoad) {
    scene.AddNode("P");
    scene.AddNode("Q");
    // The null asset belongs to this graph alone. The second graph shares the scene but lists only
    // Q, so its result shows whether one failed load disturbs another.
    GTComponentGraph* empty = scene.AddGraph(nullptr, true, {"P"});
    GTComponentGraph* other = scene.AddGraph(MakeGraph({{"Q_1", {}}}), true, {"Q"});
    empty->Load();
    other->Load();
    EXPECT_TRUE(log.Contains(LogType::Error, "Unlock graph 'Graph' has no graph asset"));
    EXPECT_FALSE(scene["P"]->IsUnlockable());
    EXPECT_EQ(GraphScene::Subscriptions(scene["P"], empty), 0);
    EXPECT_TRUE(scene["Q"]->IsUnlockable());
}

TEST_F(GTComponentGraphFailuresTest, TheParkRegistrysEmptyGraphLogsAndBindsNothing) {
    scene.AddNode("P");
    // Built without the scene helper, this component has neither a node list nor an asset, so one
    // Load is expected to log both errors.
    auto* graph = GameObject::Create("Zone without a graph")->AddComponent<GTComponentGraph>();
    graph->Load();
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Nodes were null"));
    EXPECT_TRUE(log.Contains(LogType::Error, "'Zone without a graph' has no graph asset"));
    EXPECT_FALSE(scene["P"]->IsUnlockable());
}

TEST_F(GTComponentGraphFailuresTest, ASecondSceneNodeWithABoundIdIsSkipped) {
    scene.AddNode("A");
    GTComponentNode* twin = GameObject::Create("Twin")->AddComponent<GTComponentNode>();
    // Gives the twin the same id as the node added above, so the two compete for one place in the
    // binding.
    ZEL::GT::GTStoredNodeLoader::Restore(*twin, {"A"});
    GTComponentGraph* graph = scene.AddGraphWithoutNodeList(MakeGraph({{"A_1", {}}}), true);
    // List order decides the winner: 'Node A' comes first and keeps the id, the twin at index 1 is
    // skipped, and the empty reference at index 2 is reported by that index.
    graph->Load({Ref<GTComponentNode>(scene["A"]), Ref<GTComponentNode>(twin), Ref<GTComponentNode>()});
    EXPECT_TRUE(
        log.Contains(LogType::Error, "scene node 'Twin' has the NodeID 'A' that 'Node A' is bound with; skipped"));
    EXPECT_TRUE(log.Contains(LogType::Error, "scene node 2 of the list is missing; skipped"));
    EXPECT_TRUE(scene["A"]->IsUnlockable());
    EXPECT_FALSE(twin->IsUnlockable());
    EXPECT_EQ(GraphScene::Subscriptions(twin, graph), 0);
}

TEST_F(GTComponentGraphFailuresTest, ASecondGraphNodeWithAUsedIdIsLeftOut) {
    for (const char* id : {"A", "B", "C"})
        scene.AddNode(id);
    // A_1 appears twice: index 0 links to B_1 and index 1 links to C_1. Leaving out index 1 drops
    // its link as well, so C_1 has no predecessor and is offered at load, while B_1 still waits
    // for A_1.
    auto asset = MakeGraph({{"A_1", {"B_1"}}, {"A_1", {"C_1"}}, {"B_1", {}}, {"C_1", {}}});
    GTComponentGraph* graph = scene.AddGraph(asset, true, {"A", "B", "C"});
    graph->Load();
    EXPECT_TRUE(log.Contains(LogType::Error, "(test graph): Nodes[1] (A_1).ID: already the id of an earlier node"));
    EXPECT_FALSE(scene["B"]->IsUnlockable());
    EXPECT_TRUE(scene["C"]->IsUnlockable()) << "only the left-out node linked to C";
    scene["A"]->UnlockNode();
    // Only the first A_1 is consulted at run time, so C_1 does not show up among the updated
    // nodes.
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"B_1"}}));
}

TEST_F(GTComponentGraphFailuresTest, AnIdThatIsNotTheSceneIdAndLevelIsLeftOut) {
    scene.AddNode("A");
    auto asset = MakeGraph({{"A_1", {}}});
    // The id is changed after the graph is built, so the node still describes scene node A at
    // level 1, for which 'A_1' is expected.
    asset->Nodes[0]->ID = "A_2";
    // The null entry goes in front and moves the altered node from index 0 to index 1, which is
    // the index its message must name.
    asset->Nodes.insert(asset->Nodes.begin(), nullptr);
    GTComponentGraph* graph = scene.AddGraph(asset, true, {"A"});
    graph->Load();
    EXPECT_TRUE(log.Contains(LogType::Error, "Nodes[0] is missing; left out"));
    EXPECT_TRUE(log.Contains(LogType::Error, "Nodes[1] (A_2).ID: expected 'A_1'"));
    EXPECT_FALSE(scene["A"]->IsUnlockable());
}

TEST_F(GTComponentGraphFailuresTest, AGraphNodeWithoutItsSceneNodeIsLeftOutAtLoadAndAtRunTime) {
    scene.AddNode("A");
    scene.AddNode("B");
    GTComponentGraph* graph =
        scene.AddGraph(MakeGraph({{"A_1", {"Z_1", "B_1"}}, {"Z_1", {}}, {"B_1", {}}}), true, {"A", "B"});
    graph->Load();
    EXPECT_TRUE(log.Contains(LogType::Error, "Nodes[1] (Z_1).SceneID: 'Z' names no bound scene node; left out"));
    // Cleared so that the next check can be met only by a message logged during the unlock, not by
    // one left from the load.
    log.Clear();
    scene["A"]->UnlockNode();
    EXPECT_TRUE(log.Contains(LogType::Error, "node 'A_1'.Links[0]: the scene node 'Z' of 'Z_1' is not bound; skipped"));
    EXPECT_TRUE(scene["B"]->IsUnlockable()) << "the next link still goes through";
    // The update lists Z_1 although its scene node is not bound: the graph node exists, and the
    // list names link targets whether or not they could be offered.
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"Z_1", "B_1"}}));
}

TEST_F(GTComponentGraphFailuresTest, ALinkToNoNodeIsSkippedAtLoadAndAtRunTime) {
    scene.AddNode("A");
    scene.AddNode("B");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"A_1", {"nowhere_1", "B_1"}}, {"B_1", {}}}), true, {"A", "B"});
    graph->Load();
    // The load and the unlock log this same text, so the test counts the messages: one after Load,
    // two after A unlocks. B_1 is the second link and must still be reached.
    const std::string message = "node 'A_1'.Links[0].NodeID: 'nowhere_1' is no node of the graph; skipped";
    EXPECT_EQ(log.Count(LogType::Error, message), 1);
    scene["A"]->UnlockNode();
    EXPECT_EQ(log.Count(LogType::Error, message), 2);
    EXPECT_TRUE(scene["B"]->IsUnlockable());
}

TEST_F(GTComponentGraphFailuresTest, AnUnlockAfterItsTargetWasDestroyedIsLoggedAndSkipped) {
    scene.AddNode("A");
    scene.AddNode("B");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"A_1", {"B_1"}}, {"B_1", {}}}), true, {"A", "B"});
    graph->Load();
    GTComponentNode* a = scene["A"];
    Object::Destroy(scene["B"]->gameObject());
    // The frame lets the destruction take effect before A unlocks and the graph looks for B.
    StepFrames(1);
    a->UnlockNode();
    EXPECT_TRUE(log.Contains(LogType::Error, "the scene node 'B' of 'B_1' is not bound; skipped"));
    // B_1 is still a node of the asset, so it is reported as updated even though there is no scene
    // node left to offer.
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"B_1"}}));
}

TEST_F(GTComponentGraphFailuresTest, AGraphLoadedAgainFromInsideItsOwnLoadOrUnlockStaysWhole) {
    // X starts at level 1 of 2, so X_1 is already reached and loading raises X's scene event. That
    // gives the listener below its chance to call Load from inside Load.
    scene.AddNode("X", 2, 1);
    scene.AddNode("Y");
    scene.AddNode("Z");
    GTComponentGraph* graph = scene.AddGraph(
        MakeGraph({{"X_1", {"Y_1", "X_2"}}, {"X_2", {}}, {"Y_1", {"Z_1"}}, {"Z_1", {}}}), true, {"X", "Y", "Z"});
    int reloads = 0;
    scene["X"]->OnUnlockedEvent.Add("reload", [&] {
        // The counter is raised before the nested Load, which raises the event again. Without this
        // check the two would call each other without end.
        if (reloads++ == 0) graph->Load();
    });
    graph->Load();
    EXPECT_TRUE(scene["Y"]->IsUnlockable());
    // X_2 and Y_1 both follow the reached X_1, so both scene nodes are on the frontier. A count of
    // 2 would mean that the outer and the nested load had each subscribed.
    EXPECT_EQ(GraphScene::Subscriptions(scene["X"], graph), 1);
    EXPECT_EQ(GraphScene::Subscriptions(scene["Y"], graph), 1);

    // Now from inside an offer made by a run-time unlock.
    bool reloaded = false;
    scene["Z"]->OnMadeUnlockable.Add("reload", [&](GTComponentNode*) {
        // The flag is set before Load for the same reason: the nested load offers Z again and
        // comes back into this listener.
        if (!reloaded) reloaded = true, graph->Load();
    });
    // Unlocking Y opens Z_1, and Z's listener reloads the graph while the handler for Y is still
    // running.
    scene["Y"]->UnlockNode();
    EXPECT_TRUE(reloaded);
    EXPECT_TRUE(scene["Z"]->IsUnlockable());
    EXPECT_EQ(GraphScene::Subscriptions(scene["Z"], graph), 1);
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
}

}  // namespace
