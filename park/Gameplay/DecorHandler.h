#pragma once
// A decoration of a ride zone: customers at the head of its queue watch it for a while
// and leave. It pays nothing.

#include "park/Gameplay/VisitingPoint.h"

class DecorHandler : public VisitingPoint {
public:
    float decorWatchTime = 3.0f;  // from the stats tables

    void UpdateAccordingToLevel() override;

protected:
    void Start() override;
};
