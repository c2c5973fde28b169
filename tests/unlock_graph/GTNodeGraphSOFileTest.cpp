// The graph asset's file: what loads, and what is logged and left out.

#include <gtest/gtest.h>

#include <functional>

#include "tests/support/SceneFixture.h"
#include "tests/unlock_graph/GraphScene.h"
#include "unlock_graph/Data/GTNodeGraphSO.h"

namespace {

using namespace graph_test;
using Ids = std::vector<std::string>;

// The path ends in a slash, so a test appends the bare file name. The std::string around the macro
// is what lets + join the parts.
const std::string kFixtures = std::string(VELKARO_TEST_FIXTURES) + "/unlock_graph/";

// Adds nothing of its own; the log that the tests read comes from the base fixture.
class GTNodeGraphSOFileTest : public SceneFixture {};

TEST_F(GTNodeGraphSOFileTest, AWellFormedFileLoadsEveryNodeAndLinkInOrder) {
    auto graph = GTNodeGraphSO::LoadFile(kFixtures + "chain_graph.json");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->name, "chain_graph");
    // ASSERT rather than EXPECT: with fewer than three nodes the indexing below would run past the
    // end of the list, so the test has to stop here.
    ASSERT_EQ(graph->Nodes.size(), 3u);
    const GTNodeData& door = *graph->Nodes[0];
    EXPECT_EQ(door.ID, "door_1");
    EXPECT_EQ(door.SceneID, "door");
    EXPECT_EQ(door.Name, "Door");
    EXPECT_EQ(door.Level, 1);
    ASSERT_EQ(door.Links->size(), 2u);
    EXPECT_EQ((*door.Links)[0].NodeID, "door_2");
    EXPECT_EQ((*door.Links)[0].Text, "upgrade");
    EXPECT_EQ((*door.Links)[1].NodeID, "lamp_1");
    EXPECT_TRUE(graph->Nodes[1]->Links->empty()) << "links may be left out";
    EXPECT_EQ(graph->Nodes[2]->Level, 1);
    EXPECT_FALSE(log.Contains(LogType::Error, ""));
}

// The messages number nodes by their place in the file, while graph->Nodes holds only the kept
// ones. H_1 is nodes[9] in its message but graph->Nodes[2] here, and I_1 is nodes[11] but
// graph->Nodes[3].
TEST_F(GTNodeGraphSOFileTest, BrokenNodesAndLinksAreLoggedByFileNodeAndFieldAndLeftOut) {
    auto graph = GTNodeGraphSO::LoadFile(kFixtures + "malformed_graph.json");
    ASSERT_TRUE(graph);
    Ids kept;
    for (const auto& n : graph->Nodes)
        kept.push_back(n->ID);
    EXPECT_EQ(kept, (Ids{"A_1", "B_1", "H_1", "I_1"}));
    // The bad links[1] of A_1 is dropped on its own, and the good link to B_1 stays with the node.
    ASSERT_EQ(graph->Nodes[0]->Links->size(), 1u);
    EXPECT_EQ((*graph->Nodes[0]->Links)[0].NodeID, "B_1");
    // A link target is checked against the nodes that were kept, not against the ids written in
    // the file. C_1 stands in the file, but it has no level and is left out, so the link from H_1
    // to it goes as well.
    EXPECT_TRUE(graph->Nodes[2]->Links->empty()) << "its only link went to a left-out node";
    // A link without a target leaves only itself out, not its node.
    ASSERT_EQ(graph->Nodes[3]->Links->size(), 1u);
    EXPECT_EQ((*graph->Nodes[3]->Links)[0].NodeID, "B_1");

    // Each text must match in full. For D_2, the scene id D and level 1 give the expected id D_1.
    // The second repeat of A_1, at nodes[12], is reported against nodes[0] and not against
    // nodes[4], because nodes[4] was itself left out. Nine of the messages are about nodes and
    // five about links, which makes the total of 14 checked after the loop.
    for (const char* message : {
             "malformed_graph.json: nodes[0] (A_1).links[1].nodeId: \"nowhere_1\" is no node of this graph; the link "
             "is left out",
             "malformed_graph.json: nodes[2] (C_1).level: is missing; the node is left out",
             "malformed_graph.json: nodes[3] (D_2).id: expected \"D_1\", the sceneId and the level joined by \"_\"; "
             "the node is left out",
             "malformed_graph.json: nodes[4] (A_1).id: \"A_1\" is already the id of nodes[0]; the node is left out",
             "malformed_graph.json: nodes[5] (E_1).level: expected a whole number, got \"one\"; the node is left out",
             "malformed_graph.json: nodes[6] (F_0).level: 0 is below 1, the first unlock; the node is left out",
             "malformed_graph.json: nodes[7]: expected an object; the node is left out",
             "malformed_graph.json: nodes[8] (G_1).links: expected an array; the node is left out",
             "malformed_graph.json: nodes[9] (H_1).links[0].nodeId: \"C_1\" is no node of this graph; the link is left "
             "out",
             "malformed_graph.json: nodes[10] (_1).sceneId: is empty; it must name a scene node; the node is left out",
             "malformed_graph.json: nodes[11] (I_1).links[0].nodeId: is missing; the link is left out",
             "malformed_graph.json: nodes[11] (I_1).links[1]: expected an object; the link is left out",
             "malformed_graph.json: nodes[11] (I_1).links[2].nodeId: \"nowhere_1\" is no node of this graph; the link "
             "is left out",
             "malformed_graph.json: nodes[12] (A_1).id: \"A_1\" is already the id of nodes[0]; the node is left out",
         })
        EXPECT_TRUE(log.ContainsExactly(LogType::Error, message)) << message;
    // A left-out node's own broken links are not reported as well.
    EXPECT_EQ(log.Count(LogType::Error), 14);
}

TEST_F(GTNodeGraphSOFileTest, AFileWithoutAUsableNodeListGivesNoGraph) {
    struct Case {
        // Held as a function so that the load runs inside the loop, after the log is cleared, and
        // not while the table is being built.
        std::function<std::shared_ptr<GTNodeGraphSO>()> load;
        std::string error;
    };
    for (const Case& c : {
             Case{[] { return GTNodeGraphSO::LoadFile(kFixtures + "no_node_list.json"); },
                  "no_node_list.json: nodes: is missing; no unlock graph is loaded"},
             Case{[] { return GTNodeGraphSO::LoadFile(kFixtures + "not_there.json"); },
                  "not_there.json: cannot be read"},
             Case{[] { return GTNodeGraphSO::Parse("{ \"nodes\": [", "cut.json"); }, "cut.json: not valid JSON"},
             Case{[] { return GTNodeGraphSO::Parse("{ \"nodes\": {} }", "map.json"); },
                  "map.json: nodes: expected an array of nodes; no unlock graph is loaded"},
             Case{[] { return GTNodeGraphSO::Parse("[]", "list.json"); }, "list.json: expected an object"},
         }) {
        SCOPED_TRACE(c.error);
        // Without this an error from an earlier row would still be in the log when this row is
        // checked.
        log.Clear();
        EXPECT_EQ(c.load(), nullptr);
        EXPECT_TRUE(log.Contains(LogType::Error, c.error));
    }
}

TEST_F(GTNodeGraphSOFileTest, TheSampleRideZoneGraphIsSoundAndEveryNodeCanBeReached) {
    auto asset = GTNodeGraphSO::LoadFile(std::string(VELKARO_CONTENT_DIR) + "/unlock_graphs/sample_ride_zone.json");
    ASSERT_TRUE(asset);
    EXPECT_FALSE(log.Contains(LogType::Error, ""));

    // One scene node per scene id, with as many levels as the graph gives it.
    GraphScene scene;
    // The highest level per scene id. A new map entry starts at 0, so a scene id with graph nodes
    // at levels 1 and 2 ends at 2. AddNode takes this as the number of levels, and a node given
    // too few would refuse MakeUnlockable before the graph is finished.
    std::map<std::string, int> levels;
    for (const auto& n : asset->Nodes)
        levels[n->SceneID] = std::max(levels[n->SceneID], n->Level);
    Ids sceneIds;
    for (const auto& [id, count] : levels) {
        scene.AddNode(id, count);
        sceneIds.push_back(id);
    }
    // The scene nodes have to be added first: AddGraph looks up each id with nodes.at, which
    // throws for an id it does not know.
    GTComponentGraph* graph = scene.AddGraph(asset, true, sceneIds);
    graph->Load();
    EXPECT_FALSE(log.Contains(LogType::Error, ""));

    // Unlock whatever is offered until nothing is: every node ends at its last level.
    for (int round = 0; round < 20; ++round)
        for (const auto& id : sceneIds)
            if (scene[id]->IsUnlockable()) scene[id]->UnlockNode();
    // Each of the twenty rounds calls UnlockNode at most once per scene node, and a call raises
    // the level by one. A node that falls short here was either never offered its next level or
    // needs more rounds than the loop allows, so a much deeper sample graph may need a higher
    // bound.
    for (const auto& [id, count] : levels)
        EXPECT_EQ(scene[id]->NodeLevel(), count) << id;
}

}  // namespace
