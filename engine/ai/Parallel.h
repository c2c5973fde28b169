#pragma once
// Runs all its children side by side, each updated once per tick in child order. A
// child that has succeeded is not run again until the parallel starts over. The
// first failure stops the others and fails the parallel; it succeeds once every child
// has succeeded.

#include <vector>

#include "engine/ai/Task.h"

class Parallel : public Composite {
protected:
    void Enter() override;
    TaskStatus Tick() override;

private:
    std::vector<char> _succeeded;  // per child, in this run
};
