#pragma once
// An authoring asset of many levels; no run-time code reads it.

#include <vector>

#include "race/SO/Level.h"

struct LevelsData {
    std::vector<Level> levels;

    // Numbers the levels from 1 in list order (an authoring action).
    void AssignLevelNumber();
};
