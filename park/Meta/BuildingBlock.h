#pragma once
// What the meta view shows of one building: its stage index and zero-based variant.

struct BuildingBlock {
    int buildingId = 0;
    int levelId = 0;
    int variantId = 0;
};
