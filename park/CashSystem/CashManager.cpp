/*
 * Recycles bills and sends them flying from a pile to the character. AnimateCashToPlayer takes one
 * for each column through PooledCashObject, and the end of the flight gives it back through
 * SetPooledCashObject. A bill in the air is not in the pool, so whoever takes one has to return
 * it, or a new one is made in its place.
 */
#include "park/CashSystem/CashManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Player/PlayerController.h"

Ref<CashManager> CashManager::Instance;

namespace {
StaticReset resetCashManager([] { CashManager::Instance.Reset(); });
}  // namespace

void CashManager::Awake() {
    Instance = this;
}

Transform* CashManager::PooledCashObject() {
    // Bills destroyed with something else are forgotten, not handed out.
    std::erase_if(_pooledCashUnits, [](const Ref<Transform>& t) { return !t; });
    Transform* bill = nullptr;
    if (_pooledCashUnits.empty()) {
        GameObject* made = Instantiate(cashUnit, transform());
        if (!made) {
            AddOns::Debugger::LogError("CashManager has no bill to fly");
            return nullptr;
        }
        bill = made->transform();
    } else {
        bill = _pooledCashUnits.front().Get();
        _pooledCashUnits.erase(_pooledCashUnits.begin());
    }
    // Detached, so that a bill in use does not hang under the manager and move with it.
    bill->SetParent(nullptr);
    bill->gameObject()->SetActive(true);
    return bill;
}

void CashManager::SetPooledCashObject(Transform* bill) {
    if (!bill) return;
    bill->SetParent(transform());
    bill->gameObject()->SetActive(false);
    _pooledCashUnits.emplace_back(bill);
}

void CashManager::AnimateCashToPlayer(CashContainerHandler& pile) {
    Transform* player = PlayerController::playerTransform.Get();
    if (!player) return;
    const auto& columns = pile.cashHolders;
    for (size_t i = 0; i < columns.size(); ++i) {
        Transform* column = columns[i].cashObject.Get();
        if (!column) continue;
        Transform* bill = PooledCashObject();
        if (!bill) return;
        bill->SetPositionAndRotation(column->position(), column->rotation());
        // Held as a Ref, because the bill may be destroyed during its flight; it is then not put
        // back.
        Ref<Transform> flying = bill;
        // Bills leave one after another: with a delay of 0.05 the fourth waits 0.15 seconds. A
        // column without a transform leaves a gap in the sequence.
        AddOns::Extensions::BezierMove(
            bill, player->position(), player, animationCashUnitMoveTime,
            animationCashQueueDelay * static_cast<float>(i),
            [this, flying] {
                if (Transform* t = flying.Get()) SetPooledCashObject(t);
            },
            false, static_cast<float>(animationCashUnitMoveHeight.Random()));
    }
}
