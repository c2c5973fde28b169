#pragma once
// The settings of one product type (set in the scene) and its pool of idle items.

#include "engine/core/Prefab.h"
#include "engine/pool/ObjectPool.h"
#include "park/ProductionSystem/ProductionItem.h"

struct ProductionItemTypeInfo {
    ProductionItemType productionItemType = ProductionItemType::Package;
    // The item's height in a stack; half of it is used per item.
    float heightGap = 0.5f;
    // The character holds this product with both hands on it.
    bool needIK = false;
    Prefab itemPrefab;

    // The type's idle items, made when first needed.
    ObjectPool _pooledItems;
    bool _poolMade = false;
};
