#pragma once
// The park scene's single source of product settings: per product type the stacking
// height, whether the character's hands need inverse kinematics and the item template,
// with a pool of idle items per type, and the flight and transfer times the makers,
// storages and stacks share. Idle items are inactive children of the manager at scale 1.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "park/ProductionSystem/ProductionItemTypeInfo.h"

class GameObject;
class Transform;

class ProductionManager : public Behaviour {
public:
    static Ref<ProductionManager> inst;

    // [settings]
    float moveTime = 0.3f;                    // flight time of an item onto a stack
    float triggerStayIterationTime = 0.375f;  // interval of timed transfers
    std::vector<ProductionItemTypeInfo> productionItemInfos;

    // The manager's times, or 3 and 0.375 seconds without a manager in the scene.
    static float MoveTime();
    static float TriggerIterationTime();

    // The first settings entry of the type; 0 (with "Item Height Gap was not found for
    // {0}") when there is none.
    static uint8_t GetProductionItemInfoIndex(ProductionItemType type);
    static bool NeedIk(ProductionItemType type);
    static float HalfHeightGap(ProductionItemType type);

    // An active, unparented item of the type (one new item when its pool is empty).
    static ProductionItem GetPoolObject(ProductionItemType type);
    // Back under the manager, inactive, at scale 1.
    static void ReturnPoolObject(const ProductionItem& item);
    static void ClearItemsPool(ProductionItemType type);
    static Transform* InstantiateTheObject(const Prefab& prefab);
    static void DestroyTheObject(GameObject* object);
    void ValidateReferences();

    // Idle items of the type and items ever made for it.
    int pooledCount(ProductionItemType type) const;
    int createdCount(ProductionItemType type) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The settings of the type, or null (logged) when the scene gives none at all.
    static ProductionItemTypeInfo* Info(ProductionItemType type);
    static ProductionManager* Manager(const char* operation);
};
