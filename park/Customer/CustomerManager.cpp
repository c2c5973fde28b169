/*
 * Counts down to the next spawn attempt and moves customers between a pool and the active
 * container. A spawn takes the front entry of the pool, places it on a starting point and then
 * calls Initialize; SetPooledCustomer later puts the customer at the back of the same pool.
 * Starting points and exit points are collected once in Awake, so children added to the containers
 * afterwards are not used. Each list has its own index that goes round in turn.
 */
#include "park/Customer/CustomerManager.h"

#include "engine/ai/BehaviourTree.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Gameplay/ParkManager.h"

using AddOns::Debugger;

Ref<CustomerManager> CustomerManager::Instance;
int CustomerManager::CustomerCount = 0;

namespace {
StaticReset resetCustomerManager([] {
    CustomerManager::Instance.Reset();
    CustomerManager::CustomerCount = 0;
});

std::vector<Ref<Transform>> ChildrenOf(const Ref<Transform>& container) {
    std::vector<Ref<Transform>> out;
    if (Transform* c = container.Get())
        for (Transform* child : c->children())
            out.emplace_back(child);
    return out;
}
}  // namespace

void CustomerManager::Awake() {
    _customerStartingPoints = ChildrenOf(startingPointsContainer);
    _customerExitPoints = ChildrenOf(exitPointsContainer);
    if (_customerStartingPoints.empty()) Debugger::LogError("The customers have no spawn points: nobody comes");
    if (_customerExitPoints.empty())
        Debugger::LogError("The customers have no exit points: each visit ends where it stands");
    _customerGapTimer = customerGapTime;
    _pooledCustomerHandlers.clear();
    Instance = this;
    CustomerCount = 0;
}

void CustomerManager::OnDestroy() {
    // Cleared only when it still refers to this manager, so destroying an older one leaves a newer
    // one registered.
    if (Instance.Get() == this) Instance.Reset();
}

void CustomerManager::Update() {
    // The timer is tested before it is reduced: with a gap of 2.0 and frames of 0.5 seconds, four
    // frames count down to 0 and the fifth tries to spawn. It restarts even when the spawn is
    // refused, so a refusal costs a full gap.
    if (_customerGapTimer <= 0.0f) {
        _customerGapTimer = customerGapTime;
        SpawnCustomer();
    } else {
        _customerGapTimer -= Time::deltaTime();
    }
}

int CustomerManager::activeCount() const {
    const Transform* active = activeCustomers.Get();
    if (!active) return 0;
    int n = 0;
    for (const Transform* c : active->children())
        if (c->gameObject()->activeSelf()) ++n;
    return n;
}

void CustomerManager::SpawnCustomer() {
    const ParkManager* park = ParkManager::Instance.Get();
    // These refusals come before the counters change, so a full entry queue uses up none of
    // spawnCount.
    if (spawnCount == 0 || !park || !park->PointAvailableInEntryQueues() || _customerStartingPoints.empty()) return;
    --spawnCount;
    ++CustomerCount;
    CustomerHandler* customer = PooledCustomer();
    if (!customer) return;
    if (_currentStartingPointIndex >= _customerStartingPoints.size()) _currentStartingPointIndex = 0;
    if (Transform* spawn = _customerStartingPoints[_currentStartingPointIndex].Get())
        customer->transform()->SetPosition(spawn->position());
    // With three points the index runs 0, 1, 2, 0. It moves on even when the reference to the
    // point was empty.
    _currentStartingPointIndex =
        static_cast<uint8_t>((_currentStartingPointIndex + 1) % _customerStartingPoints.size());
    customer->Initialize();
}

Transform* CustomerManager::ExitPoint() {
    if (_customerExitPoints.empty()) return nullptr;
    if (_currentExitPointIndex >= _customerExitPoints.size()) _currentExitPointIndex = 0;
    Transform* exit = _customerExitPoints[_currentExitPointIndex].Get();
    _currentExitPointIndex = static_cast<uint8_t>((_currentExitPointIndex + 1) % _customerExitPoints.size());
    return exit;
}

CustomerHandler* CustomerManager::PooledCustomer() {
    if (_pooledCustomerHandlers.empty()) {
        GameObject* go = Instantiate(customerHandlerPfb, customersPool.Get());
        CustomerHandler* made = go ? go->GetComponent<CustomerHandler>() : nullptr;
        if (!made) {
            Debugger::LogError("The customer template makes no CustomerHandler");
            if (go) Object::Destroy(go);
            return nullptr;
        }
        // A new customer also goes through the list, so new and reused ones leave by the same
        // steps below.
        _pooledCustomerHandlers.emplace_back(made);
    }
    CustomerHandler* customer = _pooledCustomerHandlers.front().Get();
    _pooledCustomerHandlers.erase(_pooledCustomerHandlers.begin());
    // The empty entry is already erased, so each retry sees a shorter pool and ends at a live
    // customer or at making one.
    if (!customer) return PooledCustomer();
    customer->transform()->SetParent(activeCustomers.Get(), true);
    customer->gameObject()->SetActive(true);
    return customer;
}

void CustomerManager::SetPooledCustomer(CustomerHandler* customer) {
    if (!customer) return;
    ++_visitsCompleted;
    customer->transform()->SetParent(customersPool.Get(), true);
    if (BehaviourTree* tree = customer->GetComponent<BehaviourTree>()) tree->SetEnabled(false);
    customer->gameObject()->SetActive(false);
    _pooledCustomerHandlers.emplace_back(customer);
}
