#pragma once
// Brings customers into the park: on a timer, while an entry gate's queue has room, one
// pooled customer starts its visit at the next spawn point, until the visit's spawn count
// is used up. Leaving customers go back to the pool for reuse; exit points are handed out
// in turn to all of them.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"

class CustomerHandler;
class Transform;

class CustomerManager : public Behaviour {
public:
    static Ref<CustomerManager> Instance;
    // Customers spawned since the manager's creation.
    static int CustomerCount;

    // [settings]
    Prefab customerHandlerPfb;  // carries a CustomerHandler
    Ref<Transform> startingPointsContainer;
    Ref<Transform> exitPointsContainer;
    Ref<Transform> customersPool;
    Ref<Transform> activeCustomers;
    Ref<Transform> abundantPlatform;  // hidden riders wait 5 units above it
    float customerGapTime = 2.0f;     // seconds between spawn attempts
    int spawnCount = 30;              // customers still to come in this visit

    void SpawnCustomer();
    // The next exit point (null, logged, when the scene has none).
    Transform* ExitPoint();
    // Takes a customer from the pool, making one when it is empty.
    CustomerHandler* PooledCustomer();
    void SetPooledCustomer(CustomerHandler* customer);
    void ResetSpawnTimer() { _customerGapTimer = customerGapTime; }

    int pooledCount() const { return static_cast<int>(_pooledCustomerHandlers.size()); }
    // Customers in the park now.
    int activeCount() const;
    // Customers whose visit has ended since the manager's creation.
    int visitsCompleted() const { return _visitsCompleted; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    std::vector<Ref<CustomerHandler>> _pooledCustomerHandlers;
    std::vector<Ref<Transform>> _customerStartingPoints;
    std::vector<Ref<Transform>> _customerExitPoints;
    float _customerGapTimer = 0.0f;
    uint8_t _currentStartingPointIndex = 0;
    uint8_t _currentExitPointIndex = 0;
    int _visitsCompleted = 0;
};
