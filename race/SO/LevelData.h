#pragma once
// A data asset holding one level; the level generator keeps ordered sets of them.

#include "race/SO/Level.h"

struct LevelData {
    Level level;
};
