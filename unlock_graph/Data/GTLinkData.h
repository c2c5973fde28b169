#pragma once
// An edge of an unlock graph: the graph node that may be unlocked once the edge's
// source node is reached.

#include <string>

namespace ZEL::GT::Data {

class GTLinkData {
public:
    std::string Text;    // a label for the graph editor
    std::string NodeID;  // the ID of the target graph node

    GTLinkData Clone() const { return GTLinkData{Text, NodeID}; }
};

}  // namespace ZEL::GT::Data
