// The self-play simulation: unlocks the graph's unlockable nodes one by one, on a
// real-time timer, so that a graph can be previewed without playing it.
#include "unlock_graph/GTComponentGraph.h"

#include "engine/core/RealtimeTimer.h"
#include "engine/log/Debug.h"

namespace ZEL::GT {

void GTComponentGraph::StartSimulation() {
    ScheduleSimulationStep(startDelay, false);
}

void GTComponentGraph::ScheduleSimulationStep(float delay, bool unlockNext) {
    Ref<GTComponentGraph> self(this);
    uint64_t run = _run;
    // Owned by the graph: the timer is dropped when the graph is destroyed, even if the
    // graph never awoke and so never sees OnDestroy.
    _simulationTimer = RealtimeTimer::Schedule(
        delay,
        [self, run, unlockNext] {
            if (GTComponentGraph* graph = self.Get()) graph->RunSimulationStep(run, unlockNext);
        },
        this);
}

void GTComponentGraph::RunSimulationStep(uint64_t run, bool unlockNext) {
    if (run != _run) return;
    _simulationTimer = 0;
    try {
        if (unlockNext && !simulationQueue.empty()) {
            Ref<GTComponentNode> next = simulationQueue.front();
            simulationQueue.pop_front();
            if (GTComponentNode* node = next.Get()) node->UnlockNode();
            // The unlock may have reloaded or unbound the graph, which started or ended a run.
            if (run != _run) return;
        }
        if (simulationQueue.empty()) {
            Debug::Log("Graph simulation finished");
            return;
        }
        ScheduleSimulationStep(unlockDelay, true);
    } catch (const std::exception& e) {
        Debug::LogException(e, "Graph simulation stopped");
    }
}

void GTComponentGraph::StopSimulation() {
    if (_simulationTimer) RealtimeTimer::Cancel(_simulationTimer);
    _simulationTimer = 0;
    simulationQueue.clear();
}

}  // namespace ZEL::GT
