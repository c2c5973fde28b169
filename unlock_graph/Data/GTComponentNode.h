#pragma once
// A scene object with levels that an unlock graph orders: the graph makes it unlockable
// for its next level, its owner (a pad, or the graph's self-play) unlocks it. Base of
// every unlockable scene object.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace ZEL::GT {

class GTComponentNode : public Behaviour {
public:
    GTComponentNode();

    // Raised by UnlockNode once a level is reached; the graph listens while the node can
    // be unlocked.
    Event<GTComponentNode*> OnUnlocked;
    // Raised by MakeUnlockable when it takes effect.
    Event<GTComponentNode*> OnMadeUnlockable;

    // Identity of the scene node; graph nodes refer to it by SceneID. A new node gets a
    // random UUID; a scene's stored id replaces it.
    const std::string& NodeID() const { return _nodeID; }
    int32_t NumberOfLevels() const { return _numberOfLevels; }  // the highest level it can reach
    int32_t NodeLevel() const { return _nodeLevel; }            // reached so far; 0 = never unlocked
    bool IsUnlockable() const { return _isUnlockable; }         // the next level may be unlocked now

    // Listeners bound in the scene; the graph invokes them for nodes that reached a level.
    Event<> OnUnlockedEvent;

    // Takes effect only for the level after the current one, while levels remain: the node
    // becomes unlockable. An override calls this first.
    virtual void MakeUnlockable(int32_t level);
    // Takes effect only while unlockable and below the last level: the level rises by one,
    // the node is no longer unlockable, and OnUnlocked is raised.
    virtual void UnlockNode();

    bool IsUnlocked(int32_t level) const { return _nodeLevel >= level; }

    // A random version-4 UUID in its 36-character lower-case form.
    static std::string GenerateID();

protected:
    void SetNumberOfLevels(int32_t levels) { _numberOfLevels = levels; }
    void SetNodeLevel(int32_t level) { _nodeLevel = level; }
    void SetIsUnlockable(bool unlockable) { _isUnlockable = unlockable; }

private:
    friend class GTStoredNodeLoader;
    void GenNodeID() { _nodeID = GenerateID(); }
    // What a scene stores for the node, written only by its loader.
    void SetStoredNodeID(std::string id) { _nodeID = std::move(id); }
    void SetStoredNumberOfLevels(int32_t levels) { _numberOfLevels = levels; }
    void SetStoredNodeLevel(int32_t level) { _nodeLevel = level; }
    void SetStoredIsUnlockable(bool unlockable) { _isUnlockable = unlockable; }

    std::string _nodeID;
    int32_t _numberOfLevels = 1;
    int32_t _nodeLevel = 0;
    bool _isUnlockable = false;
};

// What a scene stores for a node: its id (empty keeps the generated one), its number of
// levels, the level reached and whether its next level is offered.
struct GTStoredNode {
    std::string nodeID;
    int32_t numberOfLevels = 1;
    int32_t nodeLevel = 0;
    bool isUnlockable = false;
};

// The loader of a scene's unlock-graph nodes, the one writer of their stored state: it
// restores what the scene stored after AddComponent, before the graph loads. After that
// only MakeUnlockable and UnlockNode (and a subclass, from its own saved data) move a
// node's level and offer.
class GTStoredNodeLoader {
public:
    static void Restore(GTComponentNode& node, const GTStoredNode& stored);
};

}  // namespace ZEL::GT
