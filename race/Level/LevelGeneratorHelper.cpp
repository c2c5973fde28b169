/*
 * Resolves a section's named points on demand and completes fields left empty, so that the section
 * can be chained and dressed.
 */
#include "race/Level/LevelGeneratorHelper.h"

#include "engine/core/GameObject.h"

namespace {
// A point anywhere under the section, found by name.
Transform* FindBelow(Transform* root, std::string_view name) {
    if (!root) return nullptr;
    // Find on the root is tried before descending, so a match there wins over one deeper inside an
    // earlier child.
    if (Transform* t = root->Find(name)) return t;
    for (int i = 0; i < root->childCount(); ++i)
        if (Transform* t = FindBelow(root->GetChild(i), name)) return t;
    return nullptr;
}
}  // namespace

Transform* LevelGeneratorHelper::PlayerStartPoint() {
    playerSpawnPosition = FindBelow(transform(), "Player_Start_Position");
    return playerSpawnPosition.Get();
}

Transform* LevelGeneratorHelper::PlayerEndPoint() {
    levelCompletePosition = FindBelow(transform(), "Final_Point");
    return levelCompletePosition.Get();
}

// Each field already set is kept. Passing true also collects renderers on inactive objects, such
// as hidden backdrops.
void LevelGeneratorHelper::FillFromChildren() {
    if (!startPoint) startPoint = FindBelow(transform(), "Start");
    if (!endPoint) endPoint = FindBelow(transform(), "End");
    if (!bg) bg = transform()->Find("BG");
    if (colorSwitchMeshRenderers.empty())
        for (MeshRenderer* r : gameObject()->GetComponentsInChildren<MeshRenderer>(true))
            colorSwitchMeshRenderers.push_back(r);
}
