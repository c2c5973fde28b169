#include "unlock_graph/GTComponentGraph.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/log/Debug.h"

namespace ZEL::GT {

using Data::GTLinkData;
using Data::GTNodeData;

namespace {
const std::vector<GTLinkData>& LinksOf(const GTNodeData& node) {
    static const std::vector<GTLinkData> none;
    return node.Links ? *node.Links : none;
}
}  // namespace

void GTComponentGraph::Awake() {
    if (initializeOnAwake) Load();
}

void GTComponentGraph::OnDestroy() {
    Unbind();
}

void GTComponentGraph::Load() {
    if (gtComponentNodes) {
        LoadNodes(*gtComponentNodes);
        return;
    }
    Debug::LogError("Nodes were null");
    std::vector<Ref<GTComponentNode>> all;
    for (GTComponentNode* node : FindObjectsOfType<GTComponentNode>(true))
        all.emplace_back(node);
    LoadNodes(all);
}

void GTComponentGraph::Load(const std::vector<Ref<GTComponentNode>>& nodes) {
    LoadNodes(nodes);
}

void GTComponentGraph::LoadNodes(const std::vector<Ref<GTComponentNode>>& nodes) {
    Unbind();
    if (!_nodeGraph) {
        Debug::LogError(Describe() + " has no graph asset; no node is bound");
        return;
    }
    BindSceneNodes(nodes);
    BindGraphNodes();
    // A node's override or scene listener may load the graph again from inside the passes;
    // this load then stops where it is.
    const uint64_t run = _run;
    const auto ordered = _orderedGraphNodes;

    // Pass 1: every graph node not yet reached holds its successors back, once per edge.
    for (const auto& g : ordered) {
        GTComponentNode* s = SceneNodeOf(*g);
        if (!s || s->NodeLevel() >= g->Level) continue;
        for (const GTLinkData& link : LinksOf(*g)) {
            auto target = graphNodes.find(link.NodeID);
            if (target != graphNodes.end()) target->second->PreviousLinks.push_back(g->ID);
        }
    }
    // Pass 2: offer what nothing holds back (only the graph node of a scene node's next
    // level takes effect), and let the scene listeners of reached nodes restore what
    // unlocking showed, once per graph node of theirs.
    for (const auto& g : ordered) {
        GTComponentNode* s = SceneNodeOf(*g);
        if (!s) continue;
        if (g->PreviousLinks.empty()) s->MakeUnlockable(g->Level);
        if (s->NodeLevel() > 0) s->OnUnlockedEvent.Invoke();
        if (run != _run) return;
    }

    std::vector<Ref<GTComponentNode>> unlockable;
    for (const Ref<GTComponentNode>& ref : _boundNodes) {
        GTComponentNode* node = ref.Get();
        if (!node || !node->IsUnlockable()) continue;
        Subscribe(node);
        unlockable.push_back(ref);
    }
    if (enableSimulation) {
        simulationQueue.assign(unlockable.begin(), unlockable.end());
        StartSimulation();
    }
}

void GTComponentGraph::Unbind() {
    ++_run;
    StopSimulation();
    for (const Ref<GTComponentNode>& ref : _boundNodes)
        if (GTComponentNode* node = ref.Get())
            while (node->OnUnlocked.Remove(this, &GTComponentGraph::OnNodeUnlocked)) {
            }
    sceneNodes.clear();
    graphNodes.clear();
    _boundNodes.clear();
    _orderedGraphNodes.clear();
}

void GTComponentGraph::BindSceneNodes(const std::vector<Ref<GTComponentNode>>& nodes) {
    for (size_t i = 0; i < nodes.size(); ++i) {
        GTComponentNode* node = nodes[i].Get();
        if (!node) {
            Debug::LogError(text::Format("{0}: scene node {1} of the list is missing; skipped", Describe(), i));
            continue;
        }
        auto [bound, inserted] = sceneNodes.emplace(node->NodeID(), node);
        if (!inserted) {
            Debug::LogError(text::Format("{0}: scene node '{1}' has the NodeID '{2}' that '{3}' is bound with; skipped",
                                         Describe(), node->GetName(), node->NodeID(), bound->second->GetName()));
            continue;
        }
        _boundNodes.emplace_back(node);
    }
}

void GTComponentGraph::BindGraphNodes() {
    const auto& nodes = _nodeGraph->Nodes;
    for (size_t i = 0; i < nodes.size(); ++i) {
        std::string where = text::Format("{0}: Nodes[{1}]", Describe(), i);
        const std::shared_ptr<GTNodeData>& g = nodes[i];
        if (!g) {
            Debug::LogError(where + " is missing; left out");
            continue;
        }
        where += " (" + g->ID + ")";
        std::string expected = GTNodeData::GeneratedID(g->SceneID, g->Level);
        if (g->ID != expected) {
            Debug::LogError(where + ".ID: expected '" + expected +
                            "', the SceneID and the Level joined by \"_\"; left out");
            continue;
        }
        std::shared_ptr<GTNodeData> copy = GTNodeData::CreateDynamicNodeData(*g);
        if (!graphNodes.emplace(g->ID, copy).second) {
            Debug::LogError(where + ".ID: already the id of an earlier node; left out");
            continue;
        }
        // Kept in graphNodes, so that edges into it are not mistaken for broken ones.
        if (!SceneNodeOf(*g)) {
            Debug::LogError(where + ".SceneID: '" + g->SceneID + "' names no bound scene node; left out");
            continue;
        }
        _orderedGraphNodes.push_back(copy);
    }
    for (const auto& g : _orderedGraphNodes) {
        const auto& links = LinksOf(*g);
        for (size_t k = 0; k < links.size(); ++k)
            if (!graphNodes.count(links[k].NodeID))
                Debug::LogError(
                    text::Format("{0}: node '{1}'.Links[{2}].NodeID: '{3}' is no node of the graph; skipped",
                                 Describe(), g->ID, k, links[k].NodeID));
    }
}

void GTComponentGraph::OnNodeUnlocked(GTComponentNode* node) {
    if (!node) return;
    int32_t level = node->NodeLevel();
    if (level > 0) {
        node->OnUnlockedEvent.Invoke();
        level = node->NodeLevel();  // a listener may have changed it
    }
    auto reached = graphNodes.find(GTNodeData::GeneratedID(node->NodeID(), level));
    // Nothing follows a level the graph has no node for; the node stays subscribed.
    if (reached == graphNodes.end()) return;
    // Held by value: a handler below may reload the graph and clear the map.
    std::shared_ptr<GTNodeData> g = reached->second;

    node->OnUnlocked.Remove(this, &GTComponentGraph::OnNodeUnlocked);
    const uint64_t run = _run;
    const std::vector<GTLinkData>& links = LinksOf(*g);
    for (size_t k = 0; k < links.size(); ++k) {
        auto target = graphNodes.find(links[k].NodeID);
        if (target == graphNodes.end()) {
            Debug::LogError(text::Format("{0}: node '{1}'.Links[{2}].NodeID: '{3}' is no node of the graph; skipped",
                                         Describe(), g->ID, k, links[k].NodeID));
            continue;
        }
        GTNodeData& t = *target->second;
        if (useCombinedUnlock && !t.UnlockPrevious(g->ID)) continue;
        GTComponentNode* s = SceneNodeOf(t);
        if (!s) {
            Debug::LogError(
                text::Format("{0}: node '{1}'.Links[{2}]: the scene node '{3}' of '{4}' is not bound; skipped",
                             Describe(), g->ID, k, t.SceneID, t.ID));
            continue;
        }
        s->MakeUnlockable(t.Level);
        if (run != _run) return;  // reloaded from inside the offer
        // Also when that had no effect (the scene node is not yet at the level before),
        // so that the level it is waiting for is still handled.
        Subscribe(s);
        if (enableSimulation) simulationQueue.emplace_back(s);
    }

    std::vector<std::string> updated;
    updated.reserve(links.size());
    for (const GTLinkData& link : links)
        updated.push_back(link.NodeID);
    OnNodesUpdated.Invoke(updated);
}

void GTComponentGraph::Subscribe(GTComponentNode* node) {
    if (node->OnUnlocked.CountOf(this, &GTComponentGraph::OnNodeUnlocked) == 0)
        node->OnUnlocked.Add(this, &GTComponentGraph::OnNodeUnlocked);
}

GTComponentNode* GTComponentGraph::SceneNodeOf(const GTNodeData& graphNode) const {
    auto it = sceneNodes.find(graphNode.SceneID);
    return it == sceneNodes.end() ? nullptr : it->second.Get();
}

std::string GTComponentGraph::Describe() const {
    std::string d = "Unlock graph '" + GetName() + "'";
    if (_nodeGraph && !_nodeGraph->name.empty()) d += " (" + _nodeGraph->name + ")";
    return d;
}

}  // namespace ZEL::GT
