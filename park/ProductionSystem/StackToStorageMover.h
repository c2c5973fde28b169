#pragma once
// Takes items of its type off the stacks standing in its trigger and flies them into its
// storage by its transfer rule: the character refilling a shop's shelf.

#include <vector>

#include "park/ProductionSystem/PlayerSnap.h"
#include "park/ProductionSystem/ProductMaker.h"
#include "park/Triggers/ITriggerAble.h"

class StackHandler;

class StackToStorageMover : public ProductMaker, public ITriggerAble {
public:
    // [settings]
    bool overrideMoveTime = false;
    float moveTime = 0.3f;  // the manager's unless overridden
    bool overrideIterationTime = false;
    float iterationTime = 0.375f;  // the manager's unless overridden
    PlayerSnap playerSnap;

    void StartMoveProcess();
    void ResetMover();
    void InitiateMoveProcess();
    bool hasStorage() const { return _hasStorage; }

    void TriggerEnter(GameObject* triggeredObject) override;
    void TriggerStay(GameObject* triggeredObject) override;
    void TriggerExit(GameObject* triggeredObject) override;

protected:
    void Awake() override;
    void Start() override;

private:
    float _iterationDelayTimer = 0.0f;
    ProductionItem _newItem;
    std::vector<Ref<StackHandler>> _stackHandlers;
    bool _hasStorage = false;
};
