#pragma once
// The computer racers (its children): deals them three different difficulties at
// creation and holds the re-choice interval ranges of each difficulty.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "foundation/AddOns/MinMax.h"

class VehicleController;

class AIManager : public Behaviour {
public:
    static Ref<AIManager> instance;
    // Every racer among the children, inactive ones included, in hierarchy order.
    static std::vector<Ref<VehicleController>> AiControllers;

    // Re-choice intervals in seconds; the i-values while the harder A/B variant is on.
    MinMax competitiveValue{1.0f, 2.0f};
    MinMax dumbValue{3.0f, 5.0f};
    MinMax iCompetitiveValue{0.5f, 1.5f};
    MinMax iDumbValue{2.0f, 4.0f};

    // Perfect, Modular and Dumb in a random order to the first three racers.
    void AssignAiDifficulty();

protected:
    void Awake() override;
    void Start() override;

private:
    std::vector<Ref<VehicleController>> _competitiveAIs;
};
