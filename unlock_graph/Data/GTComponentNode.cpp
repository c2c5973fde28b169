#include "unlock_graph/Data/GTComponentNode.h"

#include <array>
#include <cstdio>
#include <random>

namespace ZEL::GT {

GTComponentNode::GTComponentNode() {
    GenNodeID();
}

void GTComponentNode::MakeUnlockable(int32_t level) {
    if (level != _nodeLevel + 1 || _nodeLevel >= _numberOfLevels) return;
    _isUnlockable = true;
    OnMadeUnlockable.Invoke(this);
}

void GTComponentNode::UnlockNode() {
    if (!_isUnlockable || _nodeLevel >= _numberOfLevels) return;
    _nodeLevel += 1;
    _isUnlockable = false;
    OnUnlocked.Invoke(this);
}

void GTStoredNodeLoader::Restore(GTComponentNode& node, const GTStoredNode& stored) {
    if (!stored.nodeID.empty()) node.SetStoredNodeID(stored.nodeID);
    node.SetStoredNumberOfLevels(stored.numberOfLevels);
    node.SetStoredNodeLevel(stored.nodeLevel);
    node.SetStoredIsUnlockable(stored.isUnlockable);
}

std::string GTComponentNode::GenerateID() {
    // A generator of its own, seeded by the system: ids neither repeat after the game's
    // random generator is reseeded nor take numbers out of the game's sequence.
    thread_local std::mt19937 generator{std::random_device{}()};
    std::array<unsigned char, 16> b{};
    for (size_t i = 0; i < b.size(); i += 4) {
        uint32_t r = static_cast<uint32_t>(generator());
        for (size_t k = 0; k < 4; ++k)
            b[i + k] = static_cast<unsigned char>(r >> (8 * k));
    }
    b[6] = static_cast<unsigned char>((b[6] & 0x0F) | 0x40);  // version 4: random
    b[8] = static_cast<unsigned char>((b[8] & 0x3F) | 0x80);  // the RFC 4122 variant
    char out[37];
    std::snprintf(out, sizeof out, "%02x%02x%02x%02x-%02x%02x-%02x%02x-%02x%02x-%02x%02x%02x%02x%02x%02x", b[0], b[1],
                  b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9], b[10], b[11], b[12], b[13], b[14], b[15]);
    return out;
}

}  // namespace ZEL::GT
