#pragma once
// How an interaction maker shows its item coming about: the props it animates, the
// progress at which the item is set up, and whether the item grows in its slot or moves
// into it from a starting placement.

#include <vector>

#include "engine/core/Ref.h"
#include "park/ProductionSystem/PositionInfo.h"

class Animator;

struct PropAnimationData {
    static const int _propTrigger;  // "PropTrigger"
    static const int _speed;        // "Speed"

    Ref<Animator> _prop;
    bool _stayActive = false;
};

enum class PropEndBehavior { Popup = 0, Move = 1 };

struct PropAnimation {
    std::vector<PropAnimationData> prop;
    // Production progress (0..1) at which the item is set up; kept below 1.
    float realPropTimer = 0.5f;
    PropEndBehavior propEndBehavior = PropEndBehavior::Popup;
    PositionInfo initialSpawnPosition;

    void PlayPropAnimation(float speed);
    void StopPropAnimation();
};
