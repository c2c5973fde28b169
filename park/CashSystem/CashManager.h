#pragma once
// The park scene's cash tuning and the pool of flying bills that the piles and the unlock
// pads share.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "foundation/AddOns/MinMax.h"

class CashContainerHandler;
class Transform;

class CashManager : public Behaviour {
public:
    static Ref<CashManager> Instance;

    float upTimePerUnit = 0.1f;              // a column's growth per added unit
    float scaleUpPerUnit = 1.0f;             // column height per unit
    float scaleUpLimit = 80.0f;              // the highest a column is drawn
    float pickTime = 0.2f;                   // a column's drop when picked
    float animationCashQueueDelay = 0.05f;   // extra start delay of each next bill
    float animationCashUnitMoveTime = 0.4f;  // a bill's flight
    float animationDropDelay = 0.05f;        // interval of the bills a pad takes
    MinMaxInt animationCashUnitMoveHeight{2, 4};
    Prefab cashUnit;  // the bill

    // One bill per column flies from the pile to the character and back into the pool.
    void AnimateCashToPlayer(CashContainerHandler& pile);

    // Reading takes an active bill off the pool (a new one when it is empty); writing puts
    // one back, inactive, under the manager.
    Transform* PooledCashObject();
    void SetPooledCashObject(Transform* bill);
    int pooledCount() const { return static_cast<int>(_pooledCashUnits.size()); }

protected:
    void Awake() override;

private:
    std::vector<Ref<Transform>> _pooledCashUnits;
};
