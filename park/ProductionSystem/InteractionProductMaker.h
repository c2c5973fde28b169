#pragma once
// Makes items into its storage while the character stands still on its spot: the
// character's stack is put away, each item comes about over the visitor's interaction
// time (it is set up part way and grows or moves into its slot), and moving the stick or
// a full storage stops the work and gives the stack back.

#include "park/ProductionSystem/PlayerSnap.h"
#include "park/ProductionSystem/ProductMaker.h"
#include "park/ProductionSystem/PropAnimation.h"
#include "park/Triggers/ITriggerAble.h"

class StackHandler;

class InteractionProductMaker : public ProductMaker, public ITriggerAble {
public:
    // [settings]
    PropAnimation propAnimation;

    // The slot the item in the making goes to.
    PositionInfo newPointSpawnArea;
    // The item has been placed in the storage.
    bool isSpawning = false;

    // The float is not used.
    void StopMakingProcess(float = 0.0f);
    void SetupItemObject();
    void PerformCustomAnimationToItemObject();
    void AddToStorageUnit();
    void ResetMakerAfterOneProduction();
    void StartMakingProcess(float productionTime);
    void ResetMaker();
    bool hasItem() const { return !_newItem.IsEmpty(); }
    const ProductionItem& itemInTheMaking() const { return _newItem; }

    void TriggerEnter(GameObject*) override {}
    void TriggerStay(GameObject* triggeredObject) override;
    void TriggerExit(GameObject*) override {}

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    bool StickCentred() const;

    PlayerSnap _playerSnap;
    Ref<StackHandler> _stackHandler;
    ProductionItem _newItem;
};
