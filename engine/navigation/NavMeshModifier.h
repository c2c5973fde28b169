#pragma once
// Marks an object and everything below it for the navigation build, whatever their
// layers: its geometry is walked on (ignoreFromBuild false) or left out (true). The
// nearest modifier on the object or above it decides.

#include "engine/core/Component.h"

class NavMeshModifier : public Component {
public:
    bool ignoreFromBuild = false;
};
