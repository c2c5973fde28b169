#pragma once
// Glides the character onto a place's point once per visit of the place; leaving the
// place (or the place stopping its work) arms it again.

#include "engine/core/Ref.h"

class Transform;

struct PlayerSnap {
    bool isSnapping = false;  // this place snaps the character
    Ref<Transform> snapPoint;
    float snapTimer = 0.1f;
    bool snapped = false;  // the character has been snapped during this visit

    void Initialize();
    void SnapPlayer();
    void ResetSnap() { snapped = false; }
};
