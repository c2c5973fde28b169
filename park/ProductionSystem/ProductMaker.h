#pragma once
// The common part of the park's makers and movers: what they make or move, the storage
// they fill, and their progress and busy state.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/AddOns/MovementType.h"
#include "park/ProductionSystem/ProductionItem.h"

class ProductStorage;

enum class ProductMakerType { StackToStorage = 0, AutoMaker = 1, InteractionMaker = 2 };

class ProductMaker : public Behaviour {
public:
    // [settings]
    ProductMakerType productMakerType = ProductMakerType::AutoMaker;  // informative
    ProductionItemType productionItemType = ProductionItemType::Package;
    MovementCategory movementCategory = MovementCategory::TimerBased;  // transfer rule (mover)
    MovementType movementType = MovementType::Bezier;                  // flight path (mover)
    Ref<ProductStorage> productStorage;                                // set, or found on the parent

    float productionTimer = 1.0f;  // seconds to make one item
    bool isOccupied = false;
    bool isPlayer = false;
    float productionTimerT = 0.0f;  // progress of the current item, 0 to 1

protected:
    // Without a storage setting, takes the first storage on the parent object or below
    // it; false (logged with missingText after "CRITICAL: <name>") when there is none.
    bool FindStorage(const char* missingText);
};
