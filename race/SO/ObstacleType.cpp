/*
 * Converts section kinds to names and back through the shared name table.
 */
#include "race/SO/ObstacleType.h"

#include <string>

std::string_view ToString(ObstacleType o) {
    if (IsValid(o)) return kObstacleTypeNames[static_cast<size_t>(o)];
    static thread_local std::string fallback;
    // The returned view points into this buffer, so the thread's next out-of-range call overwrites
    // it.
    fallback = std::to_string(static_cast<int>(o));
    return fallback;
}

std::optional<ObstacleType> ObstacleTypeFromName(std::string_view name) {
    for (int i = 0; i < kObstacleTypeCount; ++i)
        if (kObstacleTypeNames[static_cast<size_t>(i)] == name) return static_cast<ObstacleType>(i);
    return std::nullopt;
}
