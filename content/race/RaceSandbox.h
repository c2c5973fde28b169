#pragma once
// A race scene reduced to what the racers need: the camera, the vehicle asset, the level
// flow with its start points, the race controller with the HUD's vehicle buttons and
// power-up timers, the four racers and a track of sections. Built in the order the race
// scene creates its managers (the racers read them at creation). Used by the tests, the
// benchmark and the headless runs until the full race scene stands.

#include <vector>

#include "content/race/RaceParts.h"
#include "content/race/RacerTemplate.h"
#include "foundation/VehicleType.h"
#include "race/SO/ObstacleType.h"

namespace RaceSandbox {

using RaceParts::kLanes;
inline constexpr float kStartZ = 4.0f;

struct Options {
    std::vector<ObstacleType> sections = {ObstacleType::Road, ObstacleType::FinishPoint};
    std::vector<VehicleType> offered = {VehicleType::Human, VehicleType::Car, VehicleType::Boat};
};

struct Scene : RaceParts::RaceObjects {
    Transform* track = nullptr;
    Vector3 trackEnd;
};

Scene Build(const Options& options);

// The level start as the HUD makes it: every racer starts as the human, the level is
// in play, and the first button is chosen when the level offers the human.
void StartRace(Scene& scene);

}  // namespace RaceSandbox
