#pragma once
// Builds small unlock-graph scenes for the tests: graph assets from compact edge lists,
// scene nodes with stored ids and levels, and counters of what the nodes and the graph
// raise.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/BuildScope.h"
#include "unlock_graph/GTComponentGraph.h"

namespace graph_test {

using ZEL::GT::GTComponentGraph;
using ZEL::GT::GTComponentNode;
using ZEL::GT::Data::GTLinkData;
using ZEL::GT::Data::GTNodeData;
using ZEL::GT::ScriptableObjects::GTNodeGraphSO;

// One graph node: its id ("P_1": scene node P at level 1) and the ids it links to.
struct NodeLinks {
    std::string id;
    std::vector<std::string> links;
};

inline std::shared_ptr<GTNodeData> MakeNode(const std::string& sceneID, int level, std::vector<std::string> links) {
    auto n = std::make_shared<GTNodeData>();
    n->SceneID = sceneID;
    n->Level = level;
    n->ID = GTNodeData::GeneratedID(sceneID, level);
    n->Name = n->ID;
    for (auto& l : links)
        n->Links->push_back(GTLinkData{"", std::move(l)});
    return n;
}

inline std::shared_ptr<GTNodeGraphSO> MakeGraph(const std::vector<NodeLinks>& nodes) {
    auto g = std::make_shared<GTNodeGraphSO>();
    g->name = "test graph";
    for (const NodeLinks& s : nodes) {
        size_t cut = s.id.rfind('_');
        g->Nodes.push_back(MakeNode(s.id.substr(0, cut), std::stoi(s.id.substr(cut + 1)), s.links));
    }
    return g;
}

// A scene as a scene builder makes it, with counters on every node.
class GraphScene {
public:
    GTComponentNode* AddNode(const std::string& nodeID, int numberOfLevels = 1, int nodeLevel = 0) {
        BuildScope scope;
        auto* node = GameObject::Create("Node " + nodeID)->AddComponent<GTComponentNode>();
        ZEL::GT::GTStoredNodeLoader::Restore(*node, {nodeID, numberOfLevels, nodeLevel, false});
        Watch(node);
        return node;
    }

    void Watch(GTComponentNode* node) {
        std::string id = node->NodeID();
        nodes[id] = node;
        node->OnUnlockedEvent.Add("count", [this, id] { ++sceneEvents[id]; });
        node->OnMadeUnlockable.Add("count", [this, id](GTComponentNode*) { ++madeUnlockable[id]; });
    }

    GTComponentGraph* AddGraph(std::shared_ptr<GTNodeGraphSO> asset, bool combined,
                               const std::vector<std::string>& nodeIDs) {
        GTComponentGraph* graph = AddGraphWithoutNodeList(std::move(asset), combined);
        std::vector<Ref<GTComponentNode>> list;
        for (const auto& id : nodeIDs)
            list.emplace_back(nodes.at(id));
        graph->gtComponentNodes = list;
        return graph;
    }

    GTComponentGraph* AddGraphWithoutNodeList(std::shared_ptr<GTNodeGraphSO> asset, bool combined) {
        BuildScope scope;
        auto* graph = GameObject::Create("Graph")->AddComponent<GTComponentGraph>();
        graph->SetStoredNodeGraph(std::move(asset));
        graph->SetStoredUseCombinedUnlock(combined);
        graph->OnNodesUpdated.Add("record", [this](const std::vector<std::string>& ids) { updates.push_back(ids); });
        return graph;
    }

    GTComponentNode* operator[](const std::string& id) const { return nodes.at(id); }

    // Whether the graph's handler is on the node, and how often.
    static int Subscriptions(GTComponentNode* node, GTComponentGraph* graph) {
        return node->OnUnlocked.CountOf(graph, &GTComponentGraph::OnNodeUnlocked);
    }

    std::map<std::string, GTComponentNode*> nodes;
    std::map<std::string, int> sceneEvents;
    std::map<std::string, int> madeUnlockable;
    std::vector<std::vector<std::string>> updates;
};

}  // namespace graph_test
