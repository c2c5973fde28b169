/*
 * Runs the pile through two timed phases that exclude each other. AddCash deals a payment over the
 * columns and holds _isAdding until StopAdding fires; PickCash pays the wallet, lets the columns
 * drop and holds _isPicking until PickCompleted fires. Update steps the columns during these
 * phases only. A character standing in the pile waits for the growth to end, and a payment made
 * during a pick waits in _pendingCashValue. Awake must have built the columns before the first
 * AddCash, or the amount is refused.
 */
#include "park/CashSystem/CashContainerHandler.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Prefs.h"
#include "park/CashSystem/CashManager.h"
#include "park/Data/DataManager.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"

using AddOns::SaturatingAdd;

namespace {
// The column index is a byte: a pile never has more columns than it can count.
constexpr size_t kMaxColumns = 255;

struct Tuning {
    float upTimePerUnit = 0.1f, scaleUpPerUnit = 1.0f, scaleUpLimit = 80.0f, pickTime = 0.2f;
};
// Read again at each use, so changed tuning counts from the next use on; without a manager the
// defaults of Tuning apply.
Tuning Cash() {
    Tuning t;
    if (const CashManager* m = CashManager::Instance.Get()) {
        t.upTimePerUnit = m->upTimePerUnit;
        t.scaleUpPerUnit = m->scaleUpPerUnit;
        t.scaleUpLimit = m->scaleUpLimit;
        t.pickTime = m->pickTime;
    }
    return t;
}
}  // namespace

void CashContainerHandler::Awake() {
    RegisterInvokable("StopAdding", [this] { StopAdding(); });
    RegisterInvokable("PickCompleted", [this] { PickCompleted(); });
    const float limit = Cash().scaleUpLimit;
    cashHolders.clear();
    for (Transform* child : transform()->children()) {
        if (cashHolders.size() == kMaxColumns) {
            AddOns::Debugger::LogError(gameObject()->name + " has more than 255 columns; the rest stay empty");
            break;
        }
        cashHolders.emplace_back();
        cashHolders.back().Initiate(child, limit);
    }
    _isAdding = false;
    _currentCashHolderIndex = 0;
    cashSavingInitialized = false;
}

void CashContainerHandler::Report() {
    // What the owner saves: a payment still waiting for a pick to end counts too.
    if (_onCashPickAdd) _onCashPickAdd(SaturatingAdd(cashValue, _pendingCashValue));
}

void CashContainerHandler::AddCash(int amount) {
    if (_isPicking) {
        _pendingCashValue = SaturatingAdd(_pendingCashValue, amount);
        Report();
        return;
    }
    if (cashHolders.empty()) {
        AddOns::Debugger::LogError(gameObject()->name + " is a cash pile without columns; the cash is not added");
        return;
    }
    const Tuning t = Cash();
    for (CashHolder& c : cashHolders)
        c.valueToBeAdded = 0;
    if (amount > 0) {
        // Dealt one unit per column in turn from the next column on, in one division.
        const int n = static_cast<int>(cashHolders.size());
        // With three columns, the next column at 1 and an amount of 5, each is 1 and rest is 2:
        // columns 1 and 2 get two units, column 0 gets one, and the next addition starts at column
        // 0.
        const int each = amount / n, rest = amount % n;
        for (int k = 0; k < n; ++k) {
            const int column = (_currentCashHolderIndex + k) % n;
            cashHolders[static_cast<size_t>(column)].valueToBeAdded = each + (k < rest ? 1 : 0);
        }
        _currentCashHolderIndex = static_cast<uint8_t>((_currentCashHolderIndex + rest) % n);
    }
    int tallest = 0;
    for (CashHolder& c : cashHolders) {
        tallest = std::max(tallest, c.valueToBeAdded);
        c.EvaluateToBeAddedValue(t.upTimePerUnit, t.scaleUpPerUnit);
    }
    // This path returns before Report and TotalIncome, so a restored amount is neither reported
    // back nor counted as new income.
    if (HI_UIManager::DisplayingSplashScreen) {
        // Restored cash shows at once and can be picked at once.
        for (CashHolder& c : cashHolders)
            c.Jump(t.scaleUpLimit);
        cashValue = SaturatingAdd(cashValue, amount);
        return;
    }
    // No pick is running here, so this drops the StopAdding of an earlier addition, which would
    // otherwise end the new growth too soon.
    CancelInvoke();
    // Half a unit longer than the tallest column's growth, so that Step can finish it: 5 units at
    // 0.1 take 0.5 seconds, and the stop comes after 0.55.
    Invoke("StopAdding", (static_cast<float>(tallest) + 0.5f) * t.upTimePerUnit);
    _isAdding = true;
    cashValue = SaturatingAdd(cashValue, amount);
    Report();
    HI_UIManager::TotalIncome = SaturatingAdd(HI_UIManager::TotalIncome, amount);
}

void CashContainerHandler::InitializeCashSaving(std::function<void(int)> onCashPickAdd, int lastSavedValue) {
    _onCashPickAdd = std::move(onCashPickAdd);
    cashSavingInitialized = true;
    AddCash(lastSavedValue);
}

void CashContainerHandler::Update() {
    CashHolder::deltaTime = Time::deltaTime();
    if (!_isAdding && !_isPicking) return;
    const float limit = Cash().scaleUpLimit;
    for (CashHolder& c : cashHolders)
        c.Step(limit);
}

void CashContainerHandler::StopAdding() {
    _isAdding = false;
}

void CashContainerHandler::TriggerStay(GameObject*) {
    // Runs again while the character stays. A pick zeroes cashValue and later payments go to the
    // pending amount, so no second pick starts from here during the first.
    if (cashValue > 0 && !_isAdding) PickCash();
}

void CashContainerHandler::SendCashPickEvent() {
    if (TutorialManager::TutState == TutorialState::PlayerMoved)
        if (TutorialManager* tutorial = TutorialManager::Instance.Get()) tutorial->SwitchToNextNode();
}

void CashContainerHandler::PickCash() {
    SendCashPickEvent();
    if (HI_UIManager* hud = HI_UIManager::inst.Get())
        hud->AddUpdate_CashCount(cashValue);
    else
        DataManager::UserCash = SaturatingAdd(DataManager::UserCash, cashValue);
    const Tuning t = Cash();
    cashValue = 0;
    _currentCashHolderIndex = 0;
    for (CashHolder& c : cashHolders)
        c.GoDown(t.pickTime);
    _isPicking = true;
    if (CashManager* m = CashManager::Instance.Get()) m->AnimateCashToPlayer(*this);
    // A fifth longer than the drop, so that the columns can reach zero before Update stops
    // stepping them: 0.24 seconds for a drop of 0.2.
    Invoke("PickCompleted", t.pickTime * 1.2f);
    Report();
}

void CashContainerHandler::PickCompleted() {
    _isPicking = false;
    CheckPendingCash();
}

void CashContainerHandler::UpdateCashSavingValue() {
    Report();
}

void CashContainerHandler::CheckPendingCash() {
    if (_pendingCashValue <= 0) return;
    const int pending = _pendingCashValue;
    // Cleared before AddCash, whose Report adds the pending amount to cashValue and would count
    // the same cash twice.
    _pendingCashValue = 0;
    AddCash(pending);
}
