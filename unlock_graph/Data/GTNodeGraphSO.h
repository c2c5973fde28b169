#pragma once
// An authored unlock graph: the graph nodes (a scene node at a level) and their edges.
// Written by a graph editor as JSON under content/data/unlock_graphs/:
//
//   { "nodes": [ { "id": "gate_1", "sceneId": "gate", "name": "Gate", "level": 1,
//                  "links": [ { "nodeId": "ride_1", "text": "" } ] } ] }
//
// "id" must be the scene id and the level joined by "_"; "name", "links" and a link's
// "text" may be left out.

#include <memory>
#include <string>
#include <vector>

#include "unlock_graph/Data/GTNodeData.h"

namespace ZEL::GT::ScriptableObjects {

class GTNodeGraphSO {
public:
    std::string name;  // the asset's name; a loaded file's name without its extension
    std::vector<std::shared_ptr<Data::GTNodeData>> Nodes;  // in authored order

    // Editor operation: a fresh, empty node list.
    void Initialize();

    // Reads a graph file. A node or link that breaks the graph's rules (fields, id scheme,
    // unique ids, links to nodes of the same graph) is logged with the file, the node and
    // the field, and left out. A file that cannot be read or has no node list gives null.
    static std::shared_ptr<GTNodeGraphSO> LoadFile(const std::string& path);
    static std::shared_ptr<GTNodeGraphSO> Parse(const std::string& text, const std::string& fileLabel);
};

}  // namespace ZEL::GT::ScriptableObjects
