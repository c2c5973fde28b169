#pragma once
// A cash pile beside a gate, a ride, a shop or the tutorial. Payments grow its columns of
// bills; the character standing in it picks the whole pile into the wallet while one bill
// per column flies to the character. The pile reports its total to its owner after every
// change (the owner keeps it in the save file), payments that arrive during a pick
// included.

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "park/CashSystem/CashHolder.h"
#include "park/Triggers/ITriggerAble.h"

class CashContainerHandler : public Behaviour, public ITriggerAble {
public:
    std::vector<CashHolder> cashHolders;  // one per child, in child order
    bool cashSavingInitialized = false;

    int CashValue() const { return cashValue; }
    bool isAdding() const { return _isAdding; }
    bool isPicking() const { return _isPicking; }
    int pendingCashValue() const { return _pendingCashValue; }

    // A customer's payment, or a restored amount (shown at once while the splash lasts).
    void AddCash(int amount);
    // Sets the saving callback and adds the saved amount back.
    void InitializeCashSaving(std::function<void(int)> onCashPickAdd, int lastSavedValue);
    void PickCash();
    void SendCashPickEvent();
    void UpdateCashSavingValue();
    void CheckPendingCash();

    void TriggerEnter(GameObject* triggeredObject) override {}
    void TriggerStay(GameObject* triggeredObject) override;
    void TriggerExit(GameObject* triggeredObject) override {}

protected:
    void Awake() override;
    void Update() override;

private:
    void StopAdding();
    void PickCompleted();
    void Report();

    int cashValue = 0;
    int _pendingCashValue = 0;
    bool _isAdding = false;
    bool _isPicking = false;
    uint8_t _currentCashHolderIndex = 0;
    std::function<void(int)> _onCashPickAdd;
};
