#pragma once
// The park's ambient life along its back promenade: twenty walkers strolling between
// waypoints and resting at benches, a jogger who runs the promenade's length and rests at
// its end before running back, and a little train whose two wagons trail its engine
// round the fountain. None of it keeps game state.

#include <vector>

#include "content/park/ParkLayout.h"
#include "engine/math/Vector3.h"

class WanderAIManager;

namespace AmbientWalkers {

// Walkers turn as they walk, so waypoints stand well apart: a target close beside a
// walker could be circled for good (the park's content check walks every pair).
inline constexpr Vector3 kPromenade{0, 0, ParkLayout::kPromenadeZ};
inline constexpr Vector3 kSpawn = kPromenade + Vector3{0, 0, 3};
inline constexpr Vector3 kWandering[] = {kPromenade + Vector3{-22, 0, 0}, kPromenade + Vector3{-8, 0, 0},
                                         kPromenade + Vector3{8, 0, 0},   kPromenade + Vector3{22, 0, 0},
                                         kPromenade + Vector3{-15, 0, 8}, kPromenade + Vector3{15, 0, 8},
                                         kPromenade + Vector3{0, 0, 6}};
// Benches: the first walk of each walker ends at one of them.
inline constexpr Vector3 kStopping[] = {kPromenade + Vector3{-24, 0, 10}, kPromenade + Vector3{24, 0, 10},
                                        kPromenade + Vector3{-6, 0, 10}, kPromenade + Vector3{6, 0, 10}};
// The jogger's track along the back edge, the train's loop and the snack stand.
inline constexpr float kJoggingZ = ParkLayout::kPromenadeZ + 11.0f;
inline constexpr Vector3 kTrainCentre = kPromenade + Vector3{26, 0, -6};
inline constexpr Vector3 kSnackStand = kPromenade + Vector3{-27, 0, -6};

struct Built {
    WanderAIManager* manager = nullptr;
};

// Builds into the active scene (inside the caller's build scope).
Built Build();

}  // namespace AmbientWalkers
