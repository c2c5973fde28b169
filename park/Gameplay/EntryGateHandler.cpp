/*
 * Runs one entry gate: a level update loads its serving time and income, sets up the pile's saving
 * and brings in the keeper, and Update then serves the customer reported through
 * CustomerWaitingToEnter. Serving needs both that customer and a server, either the keeper or a
 * character on the trigger. When Serving::Step reports completion, the customer pays into the pile
 * and is sent on, and the slot is emptied for the next one.
 */
#include "park/Gameplay/EntryGateHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/Graphic.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Customer/CustomerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Gameplay/QueueSystem.h"
#include "park/Gameplay/Serving.h"
#include "park/TutorialManager.h"
#include "park/UI/HI_UIManager.h"

using AddOns::Debugger;

namespace {
constexpr float kPopUpTime = 0.3f;

void Show(const Ref<GameObject>& go, bool shown) {
    if (GameObject* g = go.Get()) g->SetActive(shown);
}
}  // namespace

void EntryGateHandler::Awake() {
    queueSystem = GetComponentInChildren<QueueSystem>(true);
    _cashContainerHandler = GetComponentInChildren<CashContainerHandler>(true);
    if (!queueSystem) Debugger::LogError(gameObject()->name + " has no queue");
    if (!_cashContainerHandler) Debugger::LogError(gameObject()->name + " has no cash pile");
    Show(processingMark, false);
}

CustomerHandler* EntryGateHandler::waitingCustomer() const {
    return _waitingCustomer.Get();
}

CashContainerHandler* EntryGateHandler::cashContainer() const {
    return _cashContainerHandler.Get();
}

void EntryGateHandler::UpdateAccordingToLevel() {
    if (Transform* art = artTransform.Get()) art->gameObject()->SetActive(level != 0);
    const Stats stats = DataManager::Stats();
    // A gate index past the end of the table is logged and the earlier values stay, at first 1.5
    // seconds and no income.
    if (dataIndex < Length(stats.entryGateStats)) {
        const EntryGateStatsRecord& g = (*stats.entryGateStats)[dataIndex];
        _processTime = g.processingTime;
        _cashPerCustomer = g.incomePerCustomer;
    } else {
        Debugger::LogError(text::Format("No entry gate stats for gate {0}", static_cast<int>(dataIndex)));
    }
    Show(playerProcessingSpot, aiLevel == 0 && level != 0);
    if (level == 1 && !HI_UIManager::DisplayingSplashScreen)
        if (Transform* art = artTransform.Get()) AddOns::Extensions::PopUpEffect(art, kPopUpTime, true);
    // Level updates can recur, but the pile's saving is set up only once. The callback holds a Ref
    // and tests it at every call instead of keeping a raw this.
    if (CashContainerHandler* pile = _cashContainerHandler.Get(); pile && !pile->cashSavingInitialized)
        pile->InitializeCashSaving(
            [self = Ref<EntryGateHandler>(this)](int total) {
                if (EntryGateHandler* g = self.Get()) g->SaveCashValue(total);
            },
            SavedCashValue());
    // The keeper takes the gate's level: at level 2 aiLevel becomes 2, so the update below shows
    // the keeper and hides the player's spot.
    aiLevel = level;
    UpdateAIAccordingToLevel();
}

void EntryGateHandler::UpdateAIAccordingToLevel() {
    if (Transform* ai = aiTrans.Get()) ai->gameObject()->SetActive(aiLevel != 0);
    Show(playerProcessingSpot, aiLevel == 0 && level != 0);
    if (level == 1 && !HI_UIManager::DisplayingSplashScreen)
        if (Transform* ai = aiTrans.Get()) AddOns::Extensions::PopUpEffect(ai, kPopUpTime, true);
    _processingTimer = _processTime;
}

// A gate with no entry in the park record reads as 0, and SaveCashValue drops its total.
int EntryGateHandler::SavedCashValue() const {
    const ThemePark park = DataManager::ThemePark();
    return dataIndex < Length(park.entryGates) ? (*park.entryGates)[dataIndex].savedCashValue : 0;
}

void EntryGateHandler::SaveCashValue(int total) {
    const ThemePark park = DataManager::ThemePark();
    if (dataIndex < Length(park.entryGates)) (*park.entryGates)[dataIndex].savedCashValue = total;
}

void EntryGateHandler::CustomerWaitingToEnter(CustomerHandler* customer) {
    _waitingCustomer = customer;
}

void EntryGateHandler::TriggerEnter(GameObject*) {
    if (aiLevel == 0) _playerInteracted = true;
}

void EntryGateHandler::TriggerExit(GameObject*) {
    // Cleared whatever aiLevel is, so a flag set before the keeper arrived does not linger after
    // the character steps off.
    _playerInteracted = false;
}

void EntryGateHandler::Update() {
    if (Serving::Step(static_cast<bool>(_waitingCustomer), aiLevel != 0 || _playerInteracted, processingMark.Get(),
                      processingFill.Get(), _processingTimer, _processTime, Time::deltaTime()))
        ProcessWaitingCustomer();
}

void EntryGateHandler::ProcessWaitingCustomer() {
    CustomerHandler* customer = _waitingCustomer.Get();
    if (!customer) return;
    // Refilled so that the next customer gets a full serving time.
    _processingTimer = _processTime;
    if (CashContainerHandler* pile = _cashContainerHandler.Get()) pile->AddCash(_cashPerCustomer);
    customer->EligibleForNextPoint();
    // Without this the same customer would still count as waiting in the next Update and could pay
    // again.
    _waitingCustomer.Reset();
    Show(processingMark, false);
    // A park scene may run without its tutorial.
    if (TutorialManager::TutState == TutorialState::FirstRideUnlocked)
        if (TutorialManager* tutorial = TutorialManager::Instance.Get()) tutorial->SwitchToNextNode();
}
