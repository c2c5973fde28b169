// Binding a graph to its scene nodes, and moving its frontier as nodes unlock.

#include <gtest/gtest.h>

#include "tests/support/SceneFixture.h"
#include "tests/unlock_graph/GraphScene.h"

namespace {

using namespace graph_test;
using Ids = std::vector<std::string>;

class GTComponentGraphTest : public SceneFixture {
protected:
    GraphScene scene;
};

// P_1 -> R_1 and Q_1 -> R_1.
std::shared_ptr<GTNodeGraphSO> TwoIntoOne() {
    // R_1 has two predecessors, the smallest graph in which combined unlock makes a difference.
    // The second argument of AddGraph turns that setting on or off.
    return MakeGraph({{"P_1", {"R_1"}}, {"Q_1", {"R_1"}}, {"R_1", {}}});
}

TEST_F(GTComponentGraphTest, CombinedUnlockWaitsForEveryPredecessor) {
    for (const char* id : {"P", "Q", "R"})
        scene.AddNode(id);
    GTComponentGraph* graph = scene.AddGraph(TwoIntoOne(), true, {"P", "Q", "R"});
    graph->Load();
    EXPECT_TRUE(scene["P"]->IsUnlockable());
    EXPECT_TRUE(scene["Q"]->IsUnlockable());
    EXPECT_FALSE(scene["R"]->IsUnlockable());

    scene["P"]->UnlockNode();
    EXPECT_FALSE(scene["R"]->IsUnlockable());
    EXPECT_EQ(GraphScene::Subscriptions(scene["P"], graph), 0) << "a reached node leaves the frontier";
    scene["Q"]->UnlockNode();
    EXPECT_TRUE(scene["R"]->IsUnlockable());
    // Both unlocks report R_1, although only the second one opens it. The update names the link
    // targets of the unlocked node, not the nodes that became unlockable.
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"R_1"}, {"R_1"}}));
}

TEST_F(GTComponentGraphTest, WithoutCombinedUnlockTheFirstPredecessorOpensTheTarget) {
    for (const char* id : {"P", "Q", "R"})
        scene.AddNode(id);
    GTComponentGraph* graph = scene.AddGraph(TwoIntoOne(), false, {"P", "Q", "R"});
    graph->Load();
    scene["P"]->UnlockNode();
    EXPECT_TRUE(scene["R"]->IsUnlockable());

    // The second predecessor offers it again, but the graph listens to it only once.
    scene["Q"]->UnlockNode();
    // R is offered once by P and once by Q. The repeated offer raises its event again but must not
    // add a second subscription, or R's unlock would be handled twice.
    EXPECT_EQ(scene.madeUnlockable["R"], 2);
    EXPECT_EQ(GraphScene::Subscriptions(scene["R"], graph), 1);
    // Drops the two updates from P and Q, so what follows belongs to R alone.
    scene.updates.clear();
    scene["R"]->UnlockNode();
    // One entry with an empty list is expected: R_1 has no links, but its unlock is still
    // reported. A second handler would add a second empty entry.
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{}})) << "R's unlock is handled once";
    EXPECT_EQ(scene["R"]->NodeLevel(), 1);
}

TEST_F(GTComponentGraphTest, AtLoadATargetWaitsForEveryPredecessorWhateverTheSetting) {
    struct Case {
        bool combined;
        int p, q;  // the saved levels
        bool rUnlockable;
    };
    int n = 0;
    // The telling cases have combined off and just one predecessor reached. At run time the first
    // predecessor would open R, but at load R still waits for both, so each pair of levels gives
    // the same result under either setting.
    for (Case c : {Case{true, 0, 0, false}, Case{false, 0, 0, false}, Case{true, 1, 0, false}, Case{false, 1, 0, false},
                   Case{false, 0, 1, false}, Case{true, 1, 1, true}, Case{false, 1, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "combined " << c.combined << ", P at " << c.p << ", Q at " << c.q);
        // Each case is a scene of its own: its node ids carry the case number.
        std::string k = std::to_string(n++);
        GraphScene s;
        s.AddNode("P" + k, 1, c.p);
        s.AddNode("Q" + k, 1, c.q);
        s.AddNode("R" + k);
        GTComponentGraph* graph = s.AddGraph(
            MakeGraph({{"P" + k + "_1", {"R" + k + "_1"}}, {"Q" + k + "_1", {"R" + k + "_1"}}, {"R" + k + "_1", {}}}),
            c.combined, {"P" + k, "Q" + k, "R" + k});
        graph->Load();
        EXPECT_EQ(s["R" + k]->IsUnlockable(), c.rUnlockable);
        // A target that is held back is not listened to either, so the offer and the subscription
        // go together here.
        EXPECT_EQ(GraphScene::Subscriptions(s["R" + k], graph), c.rUnlockable ? 1 : 0);
        // P and Q have no predecessors and one level each, so they are offered at level 0 and
        // complete at level 1.
        EXPECT_EQ(s["P" + k]->IsUnlockable(), c.p == 0);
        EXPECT_EQ(s["Q" + k]->IsUnlockable(), c.q == 0);
    }
}

TEST_F(GTComponentGraphTest, AChainThroughTwoLevelsOfOneSceneNode) {
    scene.AddNode("X", 2);
    // Both graph nodes are bound to the one scene node X, and its level decides which of them an
    // unlock stands for.
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"X_1", {"X_2"}}, {"X_2", {}}}), true, {"X"});
    graph->Load();
    EXPECT_TRUE(scene["X"]->IsUnlockable()) << "unlockable for level 1; X_2 waits for X_1";

    scene["X"]->UnlockNode();
    EXPECT_EQ(scene["X"]->NodeLevel(), 1);
    EXPECT_TRUE(scene["X"]->IsUnlockable()) << "offered again for level 2";
    // X leaves the frontier as X_1 and comes back as X_2 within the same unlock. The count must
    // end at one, neither lost nor doubled.
    EXPECT_EQ(GraphScene::Subscriptions(scene["X"], graph), 1);
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"X_2"}}));

    scene["X"]->UnlockNode();
    EXPECT_EQ(scene["X"]->NodeLevel(), 2);
    EXPECT_FALSE(scene["X"]->IsUnlockable());
    EXPECT_EQ(GraphScene::Subscriptions(scene["X"], graph), 0);
    // The last level still produces an update, with an empty list because X_2 links to nothing.
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"X_2"}, {}}));
}

TEST_F(GTComponentGraphTest, SceneEventsOncePerGraphNodeAtLoadAndOncePerUnlock) {
    scene.AddNode("X", 3, 1);  // reached level 1 of three, each with a graph node
    scene.AddNode("Y");        // never unlocked: no event at load
    GTComponentGraph* graph = scene.AddGraph(
        MakeGraph({{"X_1", {"X_2"}}, {"X_2", {"X_3", "Y_1"}}, {"X_3", {}}, {"Y_1", {}}}), true, {"X", "Y"});
    graph->Load();
    // There are three events because three graph nodes name X. It is not one for each reached
    // level, which would give 1.
    EXPECT_EQ(scene.sceneEvents["X"], 3);
    EXPECT_EQ(scene.sceneEvents["Y"], 0);

    // X goes to level 2, which reaches X_2 and opens both X_3 and Y_1. Without this step Y could
    // not be unlocked below.
    scene["X"]->UnlockNode();
    EXPECT_EQ(scene.sceneEvents["X"], 4);
    scene["Y"]->UnlockNode();
    EXPECT_EQ(scene.sceneEvents["Y"], 1);
    scene["X"]->UnlockNode();
    EXPECT_EQ(scene.sceneEvents["X"], 5);
}

// A pad that grants itself a level from its own saved data, as the park's pads can.
class GrantingPad : public GTComponentNode {
public:
    // Makes the inherited level write callable from a listener. It moves the level with no offer
    // and no unlock of its own.
    void Grant(int32_t level) { SetNodeLevel(level); }
};

TEST_F(GTComponentGraphTest, TheLevelIsReadAgainAfterTheSceneListeners) {
    GrantingPad* x = nullptr;
    {
        // The scope holds Awake back until the stored values are in place, so the pad wakes with
        // its id and levels already set.
        BuildScope scope;
        x = GameObject::Create("Pad X")->AddComponent<GrantingPad>();
        ZEL::GT::GTStoredNodeLoader::Restore(*x, {"X", 3, 0, false});
    }
    scene.Watch(x);
    scene.AddNode("Y");
    // X_1 has no links and X_2 links to Y_1, so the result shows which of the two the graph looked
    // up.
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"X_1", {}}, {"X_2", {"Y_1"}}, {"Y_1", {}}}), true, {"X", "Y"});
    graph->Load();
    // A listener that grants a level of its own.
    x->OnUnlockedEvent.Add("grant", [x] { x->Grant(2); });
    // The unlock raises X from 0 to 1, the listener then sets it to 2, and the graph reads the
    // level after that. Had it kept the earlier level, it would have found X_1, reported an empty
    // list and left Y closed.
    x->UnlockNode();
    EXPECT_TRUE(scene["Y"]->IsUnlockable()) << "the handler looked up X_2, not X_1";
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"Y_1"}}));
}

TEST_F(GTComponentGraphTest, ALevelWithoutAGraphNodeEndsTheHandlerAndKeepsTheSubscription) {
    GTComponentNode* x = scene.AddNode("X", 3);
    ZEL::GT::GTStoredNodeLoader::Restore(
        *x, {"X", 3, 0, true});  // offered before the graph loads, as a restored pad can be
    scene.AddNode("Y");
    // The graph starts at X_2, so the first level of X has no node of its own here.
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"X_2", {"Y_1"}}, {"Y_1", {}}}), true, {"X", "Y"});
    graph->Load();
    EXPECT_EQ(GraphScene::Subscriptions(x, graph), 1) << "already unlockable nodes join the frontier";

    x->UnlockNode();  // level 1: the graph has no X_1
    // The handler finds no X_1 and stops before it reports or opens anything. It must stay
    // subscribed, or the later unlock to level 2 would go unnoticed.
    EXPECT_EQ(GraphScene::Subscriptions(x, graph), 1);
    EXPECT_TRUE(scene.updates.empty());
    EXPECT_FALSE(scene["Y"]->IsUnlockable());

    // The unlock cleared the offer and the graph made no new one, so the test offers level 2
    // itself.
    x->MakeUnlockable(2);
    x->UnlockNode();
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"Y_1"}}));
    EXPECT_TRUE(scene["Y"]->IsUnlockable());
}

TEST_F(GTComponentGraphTest, ACompleteNodeIsNeverOffered) {
    scene.AddNode("X", 1, 1);
    scene.AddNode("Y");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"X_1", {"Y_1"}}, {"Y_1", {}}}), true, {"X", "Y"});
    graph->Load();
    EXPECT_FALSE(scene["X"]->IsUnlockable());
    // Counting the offers is stricter than reading the flag, since it also rules out an offer that
    // was made and then withdrawn.
    EXPECT_EQ(scene.madeUnlockable["X"], 0);
    EXPECT_EQ(GraphScene::Subscriptions(scene["X"], graph), 0);
    EXPECT_TRUE(scene["Y"]->IsUnlockable()) << "a reached predecessor holds nothing back";
}

TEST_F(GTComponentGraphTest, UpdatedNodesListEveryLinkTargetInLinkOrder) {
    for (const char* id : {"A", "B", "C", "D", "E"})
        scene.AddNode(id);
    // C_1 and D_1 are linked from A_1 and from E_1, B_1 from A_1 alone. Unlocking A therefore
    // reports all three in the order of its links but opens only B.
    GTComponentGraph* graph = scene.AddGraph(
        MakeGraph({{"A_1", {"B_1", "C_1", "D_1"}}, {"E_1", {"C_1", "D_1"}}, {"B_1", {}}, {"C_1", {}}, {"D_1", {}}}),
        true, {"A", "B", "C", "D", "E"});
    graph->Load();
    scene["A"]->UnlockNode();
    EXPECT_EQ(scene.updates, (std::vector<Ids>{{"B_1", "C_1", "D_1"}}));
    EXPECT_TRUE(scene["B"]->IsUnlockable());
    EXPECT_FALSE(scene["C"]->IsUnlockable()) << "C and D still wait for E";
    EXPECT_FALSE(scene["D"]->IsUnlockable());
}

TEST_F(GTComponentGraphTest, ATargetNotYetAtTheLevelBeforeIsSubscribedAndHandledLater) {
    // Y_2 is opened by X_1 while Y is still at 0: the offer has no effect, but the graph
    // listens to Y, so Y's own unlock to level 1 goes through it.
    scene.AddNode("X");
    scene.AddNode("Y", 2);
    scene.AddNode("Z");
    // Combined unlock is off, so X alone is enough to open Y_2. Y_1 has no predecessor, so Y
    // already holds an offer for level 1 from the load.
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"X_1", {"Y_2"}}, {"Y_1", {"Z_1"}}, {"Y_2", {}}, {"Z_1", {}}}),
                                             false, {"X", "Y", "Z"});
    graph->Load();
    scene["X"]->UnlockNode();
    // Y is reached twice, through Y_1 at load and through Y_2 when X unlocks, yet holds a single
    // subscription.
    EXPECT_EQ(GraphScene::Subscriptions(scene["Y"], graph), 1);
    scene["Y"]->UnlockNode();
    EXPECT_TRUE(scene["Z"]->IsUnlockable());
}

TEST_F(GTComponentGraphTest, LoadingAgainKeepsOneHandlerPerNode) {
    scene.AddNode("P");
    scene.AddNode("Q");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"P_1", {"Q_1"}}, {"Q_1", {}}}), true, {"P", "Q"});
    graph->Load();
    // Combined unlock is on, so a predecessor entry left over from the first load could keep Q
    // waiting after P has unlocked.
    graph->Load();
    EXPECT_EQ(GraphScene::Subscriptions(scene["P"], graph), 1);
    scene["P"]->UnlockNode();
    EXPECT_EQ(scene.updates.size(), 1u);
    EXPECT_TRUE(scene["Q"]->IsUnlockable()) << "the second load starts from fresh predecessor lists";
}

TEST_F(GTComponentGraphTest, InitializeOnAwakeLoadsAtCreation) {
    scene.AddNode("P");
    {
        BuildScope build;
        GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"P_1", {}}}), true, {"P"});
        // The setting has to be stored while the scope is open, because Awake reads it when the
        // scope closes.
        graph->SetStoredInitializeOnAwake(true);
        EXPECT_FALSE(scene["P"]->IsUnlockable()) << "settings first, then Awake";
    }
    // Load is not called in this test, so the offer can only come from Awake.
    EXPECT_TRUE(scene["P"]->IsUnlockable());
}

TEST_F(GTComponentGraphTest, WithoutANodeListTheGraphTakesEveryNodeOfTheScene) {
    scene.AddNode("P");
    scene.AddNode("Q")->gameObject()->SetActive(false);
    GTComponentGraph* graph = scene.AddGraphWithoutNodeList(MakeGraph({{"P_1", {"Q_1"}}, {"Q_1", {}}}), true);
    graph->Load();
    // The missing list is logged as an error even though the graph then finds the nodes by itself
    // and works.
    EXPECT_TRUE(log.ContainsExactly(LogType::Error, "Nodes were null"));
    scene["P"]->UnlockNode();
    EXPECT_TRUE(scene["Q"]->IsUnlockable()) << "inactive nodes are bound too";
}

TEST_F(GTComponentGraphTest, AGivenNodeListTakesPrecedence) {
    scene.AddNode("P");
    scene.AddNode("Q");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"P_1", {}}, {"Q_1", {}}}), true, {"P", "Q"});
    // The list passed to Load replaces the stored one, which names both P and Q. P_1 is then left
    // without a scene node and is not offered.
    graph->Load({Ref<GTComponentNode>(scene["Q"])});
    EXPECT_FALSE(scene["P"]->IsUnlockable());
    EXPECT_TRUE(scene["Q"]->IsUnlockable());
}

TEST_F(GTComponentGraphTest, ADestroyedGraphLetsGoOfItsNodes) {
    scene.AddNode("P");
    scene.AddNode("Q");
    GTComponentGraph* graph = scene.AddGraph(MakeGraph({{"P_1", {"Q_1"}}, {"Q_1", {}}}), true, {"P", "Q"});
    graph->Load();
    StepFrames(1);
    Object::Destroy(graph->gameObject());
    // The frame lets the destruction finish, since the subscriptions are counted right after it.
    StepFrames(1);
    EXPECT_EQ(scene["P"]->OnUnlocked.Count(), 0);
    // P keeps the offer it already had and can still rise to level 1, but nothing passes the
    // unlock on to Q.
    scene["P"]->UnlockNode();
    EXPECT_EQ(scene["P"]->NodeLevel(), 1);
    EXPECT_FALSE(scene["Q"]->IsUnlockable());
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
}

}  // namespace
