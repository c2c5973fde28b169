#pragma once
// The park's ambient life along its back promenade: twenty walkers strolling between
// waypoints and resting at benches, a jogger who runs the promenade's length and rests at
// its end before running back, and a little train whose two wagons trail its engine
// round the fountain. None of it keeps game state.

#include <vector>

#include "engine/math/Vector3.h"

class WanderAIManager;

namespace AmbientWalkers {

// Walkers turn as they walk, so waypoints stand well apart: a target close beside a
// walker could be circled for good (the park's content check walks every pair).
inline constexpr Vector3 kSpawn{0, 0, 31};
inline constexpr Vector3 kWandering[] = {{-22, 0, 28}, {-8, 0, 28}, {8, 0, 28}, {22, 0, 28},
                                         {-15, 0, 36}, {15, 0, 36}, {0, 0, 34}};
// Benches: the first walk of each walker ends at one of them.
inline constexpr Vector3 kStopping[] = {{-24, 0, 38}, {24, 0, 38}, {-6, 0, 38}, {6, 0, 38}};

struct Built {
    WanderAIManager* manager = nullptr;
};

// Builds into the active scene (inside the caller's build scope).
Built Build();

}  // namespace AmbientWalkers
