#pragma once
// Runs its children one after another within the tick: fails as soon as one fails,
// succeeds once the last succeeds, and runs while the current one runs.

#include "engine/ai/Task.h"

class Sequence : public Composite {
protected:
    void Enter() override { _current = 0; }
    TaskStatus Tick() override;

private:
    int _current = 0;
};
