#pragma once
// One unlock graph bound to its scene nodes. Load works out from the nodes' levels which
// of them may be unlocked now; each time a bound node reaches a level the graph makes
// the nodes that level opens unlockable, at once or, with combined unlock, once all of
// their predecessors are reached. An optional self-play simulation unlocks the graph's
// nodes one by one on a real-time timer, to preview a graph.

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "unlock_graph/Data/GTComponentNode.h"
#include "unlock_graph/Data/GTNodeData.h"
#include "unlock_graph/Data/GTNodeGraphSO.h"

namespace ZEL::GT {

class GTComponentGraph : public Behaviour {
public:
    // Raised after every handled unlock with the NodeIDs of the reached graph node's
    // links, in link order, whether or not their targets became unlockable.
    Event<const std::vector<std::string>&> OnNodesUpdated;

    const std::shared_ptr<const ScriptableObjects::GTNodeGraphSO>& NodeGraph() const { return _nodeGraph; }

    // The scene nodes of this graph, set in the scene. Left unset, Load takes every node
    // of the loaded scenes.
    std::optional<std::vector<Ref<GTComponentNode>>> gtComponentNodes;

    // Binds the graph to the given nodes, or to gtComponentNodes. Meant to run once per
    // scene; a second call unbinds the first.
    void Load();
    void Load(const std::vector<Ref<GTComponentNode>>& nodes);

    // Runs inside a bound node's UnlockNode, right after its level rose.
    virtual void OnNodeUnlocked(GTComponentNode* node);

    // What a scene stores for the graph; a scene builder writes it after AddComponent.
    void SetStoredNodeGraph(std::shared_ptr<const ScriptableObjects::GTNodeGraphSO> graph) {
        _nodeGraph = std::move(graph);
    }
    void SetStoredUseCombinedUnlock(bool value) { useCombinedUnlock = value; }
    void SetStoredInitializeOnAwake(bool value) { initializeOnAwake = value; }
    void SetStoredEnableSimulation(bool value) { enableSimulation = value; }
    void SetStoredUnlockDelay(float seconds) { unlockDelay = seconds; }
    void SetStoredStartDelay(float seconds) { startDelay = seconds; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void LoadNodes(const std::vector<Ref<GTComponentNode>>& nodes);
    void Unbind();
    void BindSceneNodes(const std::vector<Ref<GTComponentNode>>& nodes);
    void BindGraphNodes();
    void Subscribe(GTComponentNode* node);
    // The bound, live scene node of a graph node, or null.
    GTComponentNode* SceneNodeOf(const Data::GTNodeData& graphNode) const;
    std::string Describe() const;

    // The self-play simulation.
    void StartSimulation();
    void ScheduleSimulationStep(float delay, bool unlockNext);
    void RunSimulationStep(uint64_t run, bool unlockNext);
    void StopSimulation();

    std::shared_ptr<const ScriptableObjects::GTNodeGraphSO> _nodeGraph;
    // All predecessors must be reached before a link target becomes unlockable at run time.
    bool useCombinedUnlock = true;
    bool initializeOnAwake = false;
    bool enableSimulation = false;
    float unlockDelay = 1.0f;  // seconds before each simulated unlock
    float startDelay = 3.0f;   // seconds before the simulation starts

    std::map<std::string, Ref<GTComponentNode>> sceneNodes;
    std::map<std::string, std::shared_ptr<Data::GTNodeData>> graphNodes;
    std::deque<Ref<GTComponentNode>> simulationQueue;

    std::vector<Ref<GTComponentNode>> _boundNodes;  // the node set, in its order, without duplicates
    std::vector<std::shared_ptr<Data::GTNodeData>> _orderedGraphNodes;  // the kept asset nodes, in order
    uint64_t _simulationTimer = 0;
    uint64_t _run = 0;  // the current binding; loads and simulation steps of an earlier one stop
};

}  // namespace ZEL::GT
