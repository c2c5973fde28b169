#include "park/TutorialManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Transform.h"
#include "engine/time/Time.h"
#include "foundation/AddOns/Debugger.h"
#include "foundation/AddOns/Extensions.h"
#include "foundation/AddOns/Prefs.h"
#include "park/Camera/CameraCallsExtensions.h"
#include "park/CashSystem/CashContainerHandler.h"
#include "park/Data/DataManager.h"
#include "park/Player/PlayerController.h"
#include "park/ScreenArrowHandler.h"

using AddOns::Debugger;
using AddOns::Prefs;

Ref<TutorialManager> TutorialManager::Instance;
TutorialState TutorialManager::TutState = TutorialState::None;

namespace {
StaticReset resetTutorial([] {
    TutorialManager::Instance.Reset();
    TutorialManager::TutState = TutorialState::None;
});

constexpr int kLastStep = static_cast<int>(TutorialState::FirstRideCustomerProcessed);

const char* StateName(int n) {
    static const char* names[] = {"None",
                                  "PlayerMoved",
                                  "CashCollected",
                                  "FirstRideUnlocked",
                                  "FirstCustomerProcessed",
                                  "FirstRideCustomerProcessed"};
    return n >= 0 && n <= kLastStep ? names[n] : "";
}

// A damaged preference reads as the nearest step: below the first, the start; past the
// last, the tutorial is over.
TutorialState StepOf(int n) {
    if (n < 0) return TutorialState::None;
    if (n > kLastStep) return TutorialState::FirstRideCustomerProcessed;
    return static_cast<TutorialState>(n);
}

// The arrow over the place pops in from nothing.
constexpr float kArrowPopFactor = 1.2f;
constexpr float kArrowPopTime = 0.3f;
// The pause before the next place is shown: the player sees what just happened first.
constexpr float kRideUnlockerDelay = 1.5f;
constexpr float kCustomerProcessingDelay = 1.5f;
constexpr float kRideProcessingDelay = 4.0f;
}  // namespace

void TutorialManager::Awake() {
    RegisterInvokable("ShowIndication", [this] { ShowIndication(); });
    Instance = this;
    TutState = StepOf(Prefs::TutorialNode());
    _cashContainerHandler = GetComponentInChildren<CashContainerHandler>();
    _indicationPositions.clear();
    if (Transform* points = indicationPointsContainer.Get())
        for (int i = 0; i < points->childCount(); ++i)
            _indicationPositions.push_back(points->GetChild(i)->position());
}

void TutorialManager::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void TutorialManager::OnEnable() {
    DataManager::onDataUpdated.Add(this, &TutorialManager::OnDataUpdated);
}

void TutorialManager::OnDisable() {
    DataManager::onDataUpdated.Remove(this, &TutorialManager::OnDataUpdated);
}

void TutorialManager::Start() {
    // The points were only markers for their positions.
    if (Transform* points = indicationPointsContainer.Get())
        for (int i = points->childCount() - 1; i >= 0; --i)
            Object::Destroy(points->GetChild(i)->gameObject());
    SetArrowIndication(false);
}

void TutorialManager::OnDataUpdated() {
    // The gift is what the first ride costs: level 0 of the car zone's ride. A table
    // without a car zone gives an empty record (and says so), so the gift is then 0.
    _cashValue = DataManager::Pricings().GetRideZonePricing(VehicleType::Car).ridePricingRecord.GetPricingOfLevel(0);
    SwitchToCurrentNode();
}

void TutorialManager::SwitchToNextNode() {
    const int n = Prefs::TutorialNode() + 1;
    TutState = StepOf(n);
    Debugger::LogInfo(text::Format("Switching TO Node: {0} : {1}", n, std::string(StateName(n))));
    Prefs::SetTutorialNode(n);
    SwitchToCurrentNode();
}

void TutorialManager::SwitchToCurrentNode() {
    const TutorialState step = StepOf(Prefs::TutorialNode());
    if (step == TutorialState::None || step == TutorialState::PlayerMoved) {
        if (GameObject* hand = infinityHand.Get()) hand->SetActive(step == TutorialState::None);
        _movementDetectionTimer = movementDetectionTime;
        SetArrowIndication(false);
        CashContainerHandler* pile = _cashContainerHandler.Get();
        if (pile && DataManager::UserCash <= 0 && pile->CashValue() <= 0) pile->AddCash(_cashValue);
        IndicateTowards(TutorialPoints::Cash, false, 0.0f);
        return;
    }
    if (CashContainerHandler* pile = _cashContainerHandler.Get()) Object::Destroy(pile->gameObject());
    if (GameObject* hand = infinityHand.Get()) Object::Destroy(hand);
    switch (step) {
        case TutorialState::CashCollected:
            IndicateTowards(TutorialPoints::FirstRideUnlocker, true, kRideUnlockerDelay);
            break;
        case TutorialState::FirstRideUnlocked:
            IndicateTowards(TutorialPoints::CustomerProcessing, true, kCustomerProcessingDelay);
            break;
        case TutorialState::FirstCustomerProcessed:
            IndicateTowards(TutorialPoints::RideCustomerProcessing, true, kRideProcessingDelay);
            break;
        default:
            // The tutorial is over: nothing more is shown.
            SetArrowIndication(false);
            break;
    }
}

void TutorialManager::IndicateTowards(TutorialPoints point, bool cameraFocus, float delay) {
    SetArrowIndication(false);
    const auto i = static_cast<size_t>(point);
    // A scene short of points has nothing to show for this one.
    if (i >= _indicationPositions.size()) return;
    if (Transform* arrow = arrowIndicator.Get()) arrow->SetPosition(_indicationPositions[i]);
    // Set before the indication shows, so that one shown at once focuses as asked too.
    _currentCamToFocus = cameraFocus;
    if (delay != 0.0f)
        Invoke("ShowIndication", delay);
    else
        ShowIndication();
}

void TutorialManager::ShowIndication() {
    SetArrowIndication(true);
    Transform* arrow = arrowIndicator.Get();
    if (ScreenArrowHandler* pointer = screenArrowHandler.Get()) pointer->PointTowards(arrow);
    if (_currentCamToFocus && arrow) CameraCallsExtensions::DoFocus(arrow);
}

void TutorialManager::SetArrowIndication(bool value) {
    Transform* arrow = arrowIndicator.Get();
    if (!arrow) return;
    arrow->gameObject()->SetActive(value);
    if (value) AddOns::Extensions::PopUp(arrow, kArrowPopFactor, kArrowPopTime, 0.0f, false, true);
}

void TutorialManager::Update() {
    if (TutState != TutorialState::None || !PlayerController::IsMoving) return;
    _movementDetectionTimer -= Time::deltaTime();
    if (_movementDetectionTimer < 0.0f) SwitchToNextNode();
}

void TutorialManager::ShowSwitchHyperCasualTutorial() {
    PlayerController::CanMove = false;
    if (GameObject* prompt = hyperCasualSwitchingTutorial.Get()) prompt->SetActive(true);
}

void TutorialManager::DestroyHyperCasualSwitchingTutorial() {
    if (GameObject* prompt = hyperCasualSwitchingTutorial.Get()) Object::Destroy(prompt);
    // The prompt held the character; a camera focus that is running keeps holding it and
    // lets it go itself when it ends.
    if (!PlayerController::FocusMode) PlayerController::CanMove = true;
}
