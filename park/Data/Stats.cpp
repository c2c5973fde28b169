/*
 * Looks up a stat by level through one template shared by the int and float records.
 */
#include "park/Data/Stats.h"

namespace {
template <class T>
T LevelEntry(const SharedArray<T>& levels, uint8_t level) {
    const size_t n = Length(levels);
    if (n == 0) return T{};
    // With four entries, levels 4 and 9 both read entry 3.
    if (level >= n) return (*levels)[n - 1];
    return level > 0 ? (*levels)[level - 1u] : (*levels)[0];
}
}  // namespace

int32_t StatsRecord_int::GetStatsOfLevel(uint8_t level) const {
    return LevelEntry(statsLevels, level);
}

float StatsRecord_float::GetStatsOfLevel(uint8_t level) const {
    return LevelEntry(statsLevels, level);
}
