// A scene node's levels: when it may be offered, when it may be unlocked, what it raises.

#include <gtest/gtest.h>

#include <regex>
#include <set>

#include "engine/random/Random.h"
#include "tests/support/SceneFixture.h"
#include "unlock_graph/Data/GTComponentNode.h"
#include "unlock_graph/Data/GTNodeData.h"

namespace {

using ZEL::GT::GTComponentNode;
using ZEL::GT::GTStoredNodeLoader;
using ZEL::GT::Data::GTNodeData;

class GTComponentNodeTest : public SceneFixture {
protected:
    // Puts a node straight into the given state. The counting handlers are added after the
    // restore, so they see only what the test does next.
    GTComponentNode* Node(int numberOfLevels, int nodeLevel, bool unlockable = false) {
        auto* node = GameObject::Create("Node")->AddComponent<GTComponentNode>();
        GTStoredNodeLoader::Restore(*node, {"", numberOfLevels, nodeLevel, unlockable});
        node->OnMadeUnlockable.Add("count", [this](GTComponentNode*) { ++made; });
        node->OnUnlocked.Add("count", [this](GTComponentNode* n) {
            ++unlocked;
            levelSeenByHandler = n->NodeLevel();
            unlockableSeenByHandler = n->IsUnlockable();
        });
        return node;
    }
    int made = 0;
    int unlocked = 0;
    // Both start values are the opposite of what a handler should see (level 1, not unlockable),
    // so the check fails if the handler never runs.
    int levelSeenByHandler = -1;
    bool unlockableSeenByHandler = true;
};

TEST_F(GTComponentNodeTest, MakeUnlockableTakesOnlyTheNextLevelWhileLevelsRemain) {
    struct Case {
        int levels, level, target;
        bool takes;
    };
    // An offer is taken only if the target is the current level + 1 and the node is not complete.
    // At 1 of 3 levels, 2 is taken while 1 and 3 are refused; at 1 of 1, even 2 is refused because
    // no level is left.
    for (Case c : {Case{1, 0, 1, true}, Case{1, 0, 0, false}, Case{1, 0, 2, false}, Case{3, 1, 2, true},
                   Case{3, 1, 3, false}, Case{3, 1, 1, false}, Case{1, 1, 1, false}, Case{1, 1, 2, false},
                   Case{2, 1, 2, true}, Case{3, 3, 4, false}}) {
        SCOPED_TRACE(testing::Message() << c.levels << " levels, at " << c.level << ", offered " << c.target);
        // The counters belong to the fixture and are shared by the cases, so each case starts them
        // from zero.
        made = unlocked = 0;
        GTComponentNode* node = Node(c.levels, c.level);
        node->MakeUnlockable(c.target);
        EXPECT_EQ(node->IsUnlockable(), c.takes);
        EXPECT_EQ(made, c.takes ? 1 : 0);

        // Two unlocks in a row after one offer raise the level once.
        node->UnlockNode();
        node->UnlockNode();
        // The first unlock uses up the offer, so the second finds the flag cleared and changes
        // nothing. From level 1 with offer 2 taken, the node ends at 2, not 3.
        EXPECT_EQ(node->NodeLevel(), c.level + (c.takes ? 1 : 0));
        EXPECT_EQ(unlocked, c.takes ? 1 : 0);
        EXPECT_FALSE(node->IsUnlockable());
    }
}

TEST_F(GTComponentNodeTest, UnlockNodeNeedsTheFlagAndALevelLeft) {
    struct Case {
        bool unlockable;
        int levels, level;
        bool takes;
    };
    // In the last case the flag is set on a node that is complete at 2 of 2. MakeUnlockable would
    // refuse to create that state, so it has to be restored directly.
    for (Case c : {Case{false, 2, 0, false}, Case{true, 2, 0, true}, Case{true, 2, 1, true}, Case{true, 2, 2, false}}) {
        SCOPED_TRACE(testing::Message() << "unlockable " << c.unlockable << ", at " << c.level << " of " << c.levels);
        unlocked = 0;
        GTComponentNode* node = Node(c.levels, c.level, c.unlockable);
        node->UnlockNode();
        EXPECT_EQ(node->NodeLevel(), c.level + (c.takes ? 1 : 0));
        EXPECT_EQ(unlocked, c.takes ? 1 : 0);
    }
}

TEST_F(GTComponentNodeTest, OnUnlockedSeesTheRaisedLevel) {
    GTComponentNode* node = Node(2, 0);
    node->MakeUnlockable(1);
    node->UnlockNode();
    EXPECT_EQ(levelSeenByHandler, 1);
    // The offer is cleared before the event is raised, so a handler can offer the next level
    // without having it wiped afterwards. The graph relies on this when one scene node has several
    // levels.
    EXPECT_FALSE(unlockableSeenByHandler);
}

TEST_F(GTComponentNodeTest, IsUnlockedComparesWithTheReachedLevel) {
    GTComponentNode* node = Node(3, 2);
    // A level counts as unlocked when it is at or below the reached one: at level 2, both 0 and 2
    // pass and 3 does not.
    EXPECT_TRUE(node->IsUnlocked(0));
    EXPECT_TRUE(node->IsUnlocked(2));
    EXPECT_FALSE(node->IsUnlocked(3));
}

TEST_F(GTComponentNodeTest, ANewNodeHasARandomVersion4UuidThatTheSceneReplaces) {
    // The fixed 4 is the version digit, and the 8, 9, a or b that opens the fourth group is the
    // variant required of a version 4 UUID.
    const std::regex uuid4("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        auto* node = GameObject::Create("Node")->AddComponent<GTComponentNode>();
        EXPECT_TRUE(std::regex_match(node->NodeID(), uuid4)) << node->NodeID();
        seen.insert(node->NodeID());
    }
    // The set drops repeats, so 50 entries mean that 50 nodes got 50 different ids.
    EXPECT_EQ(seen.size(), 50u);
    EXPECT_TRUE(std::regex_match(GTComponentNode::GenerateID(), uuid4));

    auto* authored = GameObject::Create("Pad")->AddComponent<GTComponentNode>();
    // Only the id is given here, so the checks below also pin the defaults of the stored data: one
    // level, none reached, no offer.
    GTStoredNodeLoader::Restore(*authored, {"pad-7"});
    EXPECT_EQ(authored->NodeID(), "pad-7");
    EXPECT_EQ(authored->NumberOfLevels(), 1);
    EXPECT_EQ(authored->NodeLevel(), 0);
    EXPECT_FALSE(authored->IsUnlockable());
}

// Outside the loader nobody writes a node's stored state: the level and the offer move
// only through MakeUnlockable and UnlockNode (or a subclass's own protected writes).
template <class Node>
concept StoredStateWritableBy = requires(Node& n) {
    n.SetStoredNodeLevel(1);
}
|| requires(Node& n) {
    n.SetStoredIsUnlockable(true);
}
|| requires(Node& n) {
    n.SetStoredNodeID(std::string());
}
|| requires(Node& n) {
    n.SetStoredNumberOfLevels(1);
};
// Each setter has its own requires-expression, joined with ||, so a single accessible setter makes
// the concept true and stops the build. In one shared block all four would have to be accessible
// before the check noticed.
static_assert(!StoredStateWritableBy<GTComponentNode>);

TEST_F(GTComponentNodeTest, TheLoaderRestoresWhatTheSceneStored) {
    auto* node = GameObject::Create("Pad")->AddComponent<GTComponentNode>();
    const std::string generated = node->NodeID();
    GTStoredNodeLoader::Restore(*node, {"", 4, 2, true});
    EXPECT_EQ(node->NodeID(), generated) << "an empty stored id keeps the generated one";
    EXPECT_EQ(node->NumberOfLevels(), 4);
    EXPECT_EQ(node->NodeLevel(), 2);
    EXPECT_TRUE(node->IsUnlockable());
    node->UnlockNode();
    EXPECT_EQ(node->NodeLevel(), 3) << "a restored offer is taken like one the graph made";
    EXPECT_FALSE(node->IsUnlockable());
}

TEST_F(GTComponentNodeTest, NewIdsLeaveTheGamesRandomSequenceAlone) {
    Random::InitState(42);
    // These two draws are the reference: the sequence after seed 42 with no id generated in
    // between.
    const uint32_t first = Random::NextUInt();
    const uint32_t second = Random::NextUInt();

    Random::InitState(42);
    std::string a = GameObject::Create("Node")->AddComponent<GTComponentNode>()->NodeID();
    // If making the node had drawn from the game's generator, this call would return the second
    // number instead of the first.
    EXPECT_EQ(Random::NextUInt(), first);
    Random::InitState(42);
    std::string b = GTComponentNode::GenerateID();
    EXPECT_EQ(Random::NextUInt(), first);
    EXPECT_EQ(Random::NextUInt(), second);
    // The same seed does not give the same id again.
    EXPECT_NE(a, b);
}

TEST_F(GTComponentNodeTest, AGraphNodeIdIsTheSceneIdAndTheLevel) {
    EXPECT_EQ(GTNodeData::GeneratedID("pad-7", 12), "pad-7_12");
    // The scene id may itself contain an underscore and is kept as it is, so the level is what
    // follows the last one.
    EXPECT_EQ(GTNodeData::GeneratedID("a_b", 1), "a_b_1");
}

}  // namespace
