#pragma once
// Tries its children one after another within the tick: succeeds as soon as one
// succeeds, fails once the last fails, and runs while the current one runs.

#include "engine/ai/Task.h"

class Selector : public Composite {
protected:
    void Enter() override { _current = 0; }
    TaskStatus Tick() override;

private:
    int _current = 0;
};
