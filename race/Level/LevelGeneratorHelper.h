#pragma once
// On each section: where it starts and ends (the next section starts at its end), where
// the racers stand when it comes first, where the finish line lies when it is the
// finish, its three backdrops (one per environment) and the renderers whose materials
// follow the environment.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"

class LevelGeneratorHelper : public Behaviour {
public:
    Ref<Transform> startPoint;
    Ref<Transform> endPoint;
    Ref<Transform> playerSpawnPosition;
    Ref<Transform> levelCompletePosition;
    Ref<Transform> bg;
    std::vector<Ref<Renderer>> colorSwitchMeshRenderers;

    // The child "Player_Start_Position" (null when the section has none), kept.
    Transform* PlayerStartPoint();
    // The child "Final_Point" (null when the section has none), kept.
    Transform* PlayerEndPoint();

    // What authoring fills in when it is left empty: "Start", "End" and "BG" among the
    // section's children, and every mesh renderer of the section for the environment.
    void FillFromChildren();
};
