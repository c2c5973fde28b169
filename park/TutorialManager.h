#pragma once
// The first visit's tutorial: walk, pick up cash, buy the first ride, let the first
// customer in, serve the first customer at the ride. The step reached lives in the
// preference "TutorialNode" and only grows; the places where the player does each step's
// thing read TutState and advance it. Each step shows an arrow over the place to go to
// (and the screen-edge pointer towards it), some also fly the camera there, and the first
// steps put exactly the first ride's price into the tutorial's own cash pile.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "park/CashSystem/CashContainerHandler.h"

class GameObject;
class ScreenArrowHandler;
class Transform;

enum class TutorialState {
    None = 0,
    PlayerMoved = 1,
    CashCollected = 2,
    FirstRideUnlocked = 3,
    FirstCustomerProcessed = 4,
    FirstRideCustomerProcessed = 5,
};

// The indication points, in the order of the children of indicationPointsContainer.
enum class TutorialPoints {
    Player = 0,
    Cash = 1,
    FirstRideUnlocker = 2,
    CustomerProcessing = 3,
    RideCustomerProcessing = 4,
};

class TutorialManager : public Behaviour {
public:
    static Ref<TutorialManager> Instance;
    static TutorialState TutState;

    // [settings]
    float movementDetectionTime = 1.5f;  // seconds of walking that pass the first step
    Ref<GameObject> infinityHand;        // the hand hint of the first step
    // The prompt that shows the way back to the race; the scene opens and closes it.
    Ref<GameObject> hyperCasualSwitchingTutorial;
    Ref<ScreenArrowHandler> screenArrowHandler;
    Ref<Transform> indicationPointsContainer;  // its children mark the points, in TutorialPoints order
    Ref<Transform> arrowIndicator;             // the arrow shown over the current point

    // One step on: the step is saved at once and shown.
    void SwitchToNextNode();
    // Shows the step reached.
    void SwitchToCurrentNode();
    // Moves the arrow over the point and shows it (and the pointer, and the camera's focus
    // when asked) after delay seconds, at once for 0.
    void IndicateTowards(TutorialPoints point, bool cameraFocus, float delay);
    void ShowIndication();
    // Shows (popping in) or hides the arrow over the current point.
    void SetArrowIndication(bool value);

    // The way-back prompt: opening it holds the character; closing it lets it walk again.
    void ShowSwitchHyperCasualTutorial();
    void DestroyHyperCasualSwitchingTutorial();

    // [state, for the scene and the tests]
    int cashValue() const { return _cashValue; }
    CashContainerHandler* tutorialPile() const { return _cashContainerHandler.Get(); }
    const std::vector<Vector3>& indicationPositions() const { return _indicationPositions; }
    float movementDetectionTimer() const { return _movementDetectionTimer; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnDataUpdated();

    int _cashValue = 0;
    Ref<CashContainerHandler> _cashContainerHandler;
    std::vector<Vector3> _indicationPositions;
    float _movementDetectionTimer = 0.0f;
    bool _currentCamToFocus = false;
};
