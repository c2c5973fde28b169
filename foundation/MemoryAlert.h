#pragma once
// Reacts to the platform's low-memory notification: the first turns the race's particle
// effects off, the third its backgrounds; the first twenty are reported to analytics as
// "LowMemoryDetected"; every one frees what it can.

#include "engine/core/Component.h"

class MemoryAlert : public Behaviour {
public:
    // Notifications received so far.
    int _count = 0;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnLowMemory();
};
