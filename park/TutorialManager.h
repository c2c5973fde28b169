#pragma once
// The park tutorial's step, kept in the preference "TutorialNode". The places where the
// player does each step's thing read TutState and advance it.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

enum class TutorialState {
    None = 0,
    PlayerMoved = 1,
    CashCollected = 2,
    FirstRideUnlocked = 3,
    FirstCustomerProcessed = 4,
    FirstRideCustomerProcessed = 5,
};

class TutorialManager : public Behaviour {
public:
    static Ref<TutorialManager> Instance;
    static TutorialState TutState;

    // One step on: the step is saved at once.
    void SwitchToNextNode();

protected:
    void Awake() override;
};
