#pragma once
// A node of an unlock graph: scene node SceneID at level Level, with the edges to the
// graph nodes it opens. The graph works on run-time copies and never changes the asset.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "unlock_graph/Data/GTLinkData.h"
#include "unlock_graph/Data/GTUnlockState.h"

namespace ZEL::GT::Data {

class GTNodeData {
public:
    std::string ID;       // always GeneratedID(SceneID, Level)
    std::string SceneID;  // the NodeID of the scene node this graph node stands for
    std::string Name;     // a label for the graph editor
    int32_t Level = 0;    // the scene node's level this graph node stands for; 1 is its unlock
    // Outgoing edges in authored order. Run-time copies share the asset's list.
    std::shared_ptr<std::vector<GTLinkData>> Links = std::make_shared<std::vector<GTLinkData>>();

    // Run time only: ids of predecessor graph nodes not yet reached, once per incoming edge.
    std::vector<std::string> PreviousLinks;
    Enumerations::GTUnlockState UnlockState = Enumerations::GTUnlockState::Locked;

    static std::string GeneratedID(const std::string& sceneID, int32_t level);
    // The copy one run works on: the same fields, the asset's Links list itself, and an
    // empty PreviousLinks of its own.
    static std::shared_ptr<GTNodeData> CreateDynamicNodeData(const GTNodeData& nodeData);

    // Crosses one occurrence of previousID off; true when no predecessor is left.
    bool UnlockPrevious(const std::string& previousID);
};

}  // namespace ZEL::GT::Data
