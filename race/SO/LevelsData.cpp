/*
 * Renumbers a level list by position, overwriting whatever numbers it held.
 */
#include "race/SO/LevelsData.h"

void LevelsData::AssignLevelNumber() {
    for (size_t i = 0; i < levels.size(); ++i)
        levels[i].levelNo = static_cast<int>(i) + 1;
}
