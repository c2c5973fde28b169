#pragma once
// On the character's object, beside its trigger collider: passes every contact of the
// character on to the ITriggerAble of the collider's own object (not its parents or
// children), with the character's object as the argument.

#include "engine/core/Component.h"

class PlayerTriggerHandler : public Behaviour {
protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};
