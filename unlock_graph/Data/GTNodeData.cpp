/*
 * Makes graph node ids and run-time copies of nodes, whose predecessor lists start empty and are
 * crossed off by UnlockPrevious.
 */
#include "unlock_graph/Data/GTNodeData.h"

#include <algorithm>

#include "engine/core/StringFormat.h"

namespace ZEL::GT::Data {

std::string GTNodeData::GeneratedID(const std::string& sceneID, int32_t level) {
    return text::Format("{0}_{1}", sceneID, level);
}

std::shared_ptr<GTNodeData> GTNodeData::CreateDynamicNodeData(const GTNodeData& nodeData) {
    auto copy = std::make_shared<GTNodeData>();
    copy->ID = nodeData.ID;
    copy->SceneID = nodeData.SceneID;
    copy->Name = nodeData.Name;
    copy->Level = nodeData.Level;
    // Shares the list with the source, so a change through either node shows in both.
    copy->Links = nodeData.Links;
    copy->UnlockState = nodeData.UnlockState;
    return copy;
}

bool GTNodeData::UnlockPrevious(const std::string& previousID) {
    auto it = std::find(PreviousLinks.begin(), PreviousLinks.end(), previousID);
    // Erases one occurrence; an id listed twice needs two calls.
    if (it != PreviousLinks.end()) PreviousLinks.erase(it);
    return PreviousLinks.empty();
}

}  // namespace ZEL::GT::Data
