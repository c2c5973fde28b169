#pragma once
// On the finish line's trigger: counts the computer racers that cross it (each by its
// place in AIManager::AiControllers) and, when the player's racer crosses it the first
// time, completes the level with the player's position (the number of computer racers
// already finished).

#include "engine/core/Component.h"

class FinishPointHandler : public Behaviour {
public:
    bool _isCompleted = false;

protected:
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
};
