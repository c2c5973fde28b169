// The graph records: predecessor lists and the run-time copy of an asset node.

#include <gtest/gtest.h>

#include "unlock_graph/Data/GTNodeData.h"
#include "unlock_graph/Data/GTNodeGraphSO.h"

namespace {

using ZEL::GT::Data::GTLinkData;
using ZEL::GT::Data::GTNodeData;
using ZEL::GT::Enumerations::GTUnlockState;
using ZEL::GT::ScriptableObjects::GTNodeGraphSO;
using Ids = std::vector<std::string>;

TEST(GTNodeData, UnlockPreviousCrossesOffOneOccurrence) {
    struct Case {
        Ids before;
        std::string id;
        bool empty;
        Ids after;
    };
    // Only the first match is erased, so A_1, B_1, A_1 minus A_1 leaves B_1, A_1 and the answer is
    // false. An id that is not in the list changes nothing, and the answer still tells only
    // whether the list is empty.
    for (const Case& c :
         {Case{{}, "A_1", true, {}}, Case{{"B_1"}, "A_1", false, {"B_1"}}, Case{{"A_1"}, "A_1", true, {}},
          Case{{"A_1", "B_1"}, "A_1", false, {"B_1"}}, Case{{"A_1", "B_1", "A_1"}, "A_1", false, {"B_1", "A_1"}}}) {
        GTNodeData node;
        node.PreviousLinks = c.before;
        EXPECT_EQ(node.UnlockPrevious(c.id), c.empty);
        EXPECT_EQ(node.PreviousLinks, c.after);
    }
    GTNodeData empty;
    EXPECT_TRUE(empty.UnlockPrevious("x"));
    EXPECT_TRUE(empty.UnlockPrevious("x")) << "an empty list answers true every time";
}

TEST(GTNodeData, TheRunTimeCopySharesTheLinksAndOwnsItsPredecessors) {
    GTNodeData asset;
    asset.ID = "pad_2";
    asset.SceneID = "pad";
    asset.Name = "Pad upgrade";
    asset.Level = 2;
    asset.UnlockState = GTUnlockState::Unlockable;
    asset.Links->push_back(GTLinkData{"next", "door_1"});
    // A predecessor on the asset makes the later check for an empty list meaningful:
    // CreateDynamicNodeData must leave this entry behind.
    asset.PreviousLinks = {"stale"};

    std::shared_ptr<GTNodeData> copy = GTNodeData::CreateDynamicNodeData(asset);
    EXPECT_EQ(copy->ID, "pad_2");
    EXPECT_EQ(copy->SceneID, "pad");
    EXPECT_EQ(copy->Name, "Pad upgrade");
    EXPECT_EQ(copy->Level, 2);
    EXPECT_EQ(copy->UnlockState, GTUnlockState::Unlockable);
    // This compares pointers, not contents. A link added through either node is seen by both, so
    // run-time code must not edit the links of a copy as if they were its own.
    EXPECT_EQ(copy->Links, asset.Links) << "the same list object";
    EXPECT_TRUE(copy->PreviousLinks.empty());
    copy->PreviousLinks.push_back("door_1");
    EXPECT_EQ(asset.PreviousLinks, Ids{"stale"});
}

TEST(GTNodeData, TheEditorOperations) {
    GTLinkData link{"label", "door_1"};
    GTLinkData clone = link.Clone();
    EXPECT_EQ(clone.Text, "label");
    EXPECT_EQ(clone.NodeID, "door_1");

    GTNodeGraphSO graph;
    graph.Nodes.push_back(std::make_shared<GTNodeData>());
    graph.Initialize();
    EXPECT_TRUE(graph.Nodes.empty());
    // Pins the number behind the enumerator, so adding or moving an enumerator ahead of Unlocked
    // fails here.
    EXPECT_EQ(static_cast<int>(GTUnlockState::Unlocked), 2);
}

}  // namespace
