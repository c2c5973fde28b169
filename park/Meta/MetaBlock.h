#pragma once
// The scene's models of the meta buildings: per building, per stage, the three variants,
// each a foundation, a model and the model's parts (each with a mesh renderer), which
// build up and collapse one after another.

#include <vector>

#include "engine/core/Ref.h"

class GameObject;
class Transform;

struct BlockVariant {
    Ref<GameObject> variantBase;  // the foundation
    Ref<GameObject> variant;      // the variant's model
    std::vector<Ref<Transform>> variantChildren;
};

struct BlockLevel {
    std::vector<BlockVariant> buildingVariants;  // one per variant
};

struct BlockStructure {
    std::vector<BlockLevel> blockLevels;  // only the first is used
};

struct MetaBlock {
    std::vector<BlockStructure> blockStructures;  // one per stage
};
