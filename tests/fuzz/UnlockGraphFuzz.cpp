// An unlock graph: the nodes and links the loader keeps, written back, load the same,
// with nothing left out the second time.

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "tests/fuzz/FuzzSupport.h"
#include "unlock_graph/Data/GTNodeGraphSO.h"

namespace {
using ZEL::GT::ScriptableObjects::GTNodeGraphSO;

// The graph's own name is not written, though Same compares it; both parses are given the same
// "graph.json" and have to agree on the name without finding it in the text.
nlohmann::json Write(const GTNodeGraphSO& graph) {
    nlohmann::json nodes = nlohmann::json::array();
    for (const auto& n : graph.Nodes) {
        nlohmann::json links = nlohmann::json::array();
        for (const auto& l : *n->Links)
            links.push_back({{"nodeId", l.NodeID}, {"text", l.Text}});
        nodes.push_back(
            {{"id", n->ID}, {"sceneId", n->SceneID}, {"name", n->Name}, {"level", n->Level}, {"links", links}});
    }
    return {{"nodes", nodes}};
}

bool Same(const GTNodeGraphSO& a, const GTNodeGraphSO& b) {
    if (a.name != b.name || a.Nodes.size() != b.Nodes.size()) return false;
    for (size_t i = 0; i < a.Nodes.size(); ++i) {
        const auto &x = *a.Nodes[i], &y = *b.Nodes[i];
        if (x.ID != y.ID || x.SceneID != y.SceneID || x.Name != y.Name || x.Level != y.Level ||
            x.Links->size() != y.Links->size())
            return false;
        // The link counts were found equal above, so l is in range for y as well.
        for (size_t l = 0; l < x.Links->size(); ++l)
            if ((*x.Links)[l].NodeID != (*y.Links)[l].NodeID || (*x.Links)[l].Text != (*y.Links)[l].Text) return false;
    }
    return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Quiet();
    auto graph = GTNodeGraphSO::Parse(fuzz::Text(data, size), "graph.json");
    if (!graph) return 0;
    // Made after the first parse, which may leave out parts of the input and still accept it. Only
    // errors logged from here on, by the second parse, are to count.
    LogCapture log;
    auto again = GTNodeGraphSO::Parse(Write(*graph).dump(), "graph.json");
    // Has to precede Same, which dereferences again; a failed Check aborts.
    fuzz::Check(again != nullptr, "the graph written back is refused");
    // The message is built even when the check holds, so front() needs the empty() test: with no
    // entries it would be undefined.
    fuzz::Check(log.Count(LogType::Error) == 0, "the graph written back loses a node or a link: " +
                                                    (log.entries().empty() ? "" : log.entries().front().message));
    fuzz::Check(Same(*graph, *again), "the graph written back loads differently");
    return 0;
}
